/*
 * Builds a small artificial room that exercises the room framework without a real level.
 * fixture10Setup declares the views, use rules, panel and hook, and fixture10Props the behaviour
 * of the clips placed in them. The two are tied together only by names: a clip sets a flag such as
 * ph1, and a rule, route or gate elsewhere reads it. registerFixture10 adds both to the symbol
 * registry, from which the room is then created.
 */
#include "tests/room/fixture_room10.h"

#include "room/prop_clip.h"
#include "room/room.h"
#include "shell/mainclass.h"

namespace room::test {

RoomSetup fixture10Setup(int level) {
    RoomSetup s;
    s.level = level;
    s.items = 8;
    // Gives n1 to n8, one flag for each of the 8 items, and then use1 to use4, one for each use
    // rule.
    s.flags = flagRange("n", 1, 8);
    for (auto& f : flagRange("use", 1, 4)) s.flags.push_back(f);
    for (const char* f : {"ph1", "ph2", "ph3", "a4", "fr1", "cnt", "open1", "open2", "open3"})
        s.flags.push_back({f});
    // The main view's routes belong to hit1, hit2 and hit3 in that order. hit2 opens s3 until ph3
    // is set and s4 from then on; the timer in s2 sets ph3 when its delay ends.
    s.views = {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.routes = {"s1", Route({{when("ph3"), "s4"}}, "s3"), "s4"}}},
         .restore = {{when("n1"), {hide("object1")}}, {when("use1"), {propTo("lamp", 2)}}}},
        {.label = "s1",
         .parent = "bg1",
         .targets = {"hitobj1"},
         .things = {"object1", "object2", "object3"},
         .jumps = {{"hita", "s2", "hitafun"}},
         .restore = {{when("use1"), {hide("hitobj1"), propTo("lamp", 2)}}}},
        {.label = "s2", .parent = "s1"},
        {.label = "s3", .parent = "bg1", .targets = {"hitobj2"}},
        {.label = "s4", .parent = "bg1", .targets = {"hitobj3"}},
    };
    // Two rules differ from the plain pattern. Item 2 works only once ph1 is set, and it calls
    // freefun1, which in turn needs the use2 that this rule sets. Item 4 keeps its target in place
    // after use.
    s.useRules = {
        {.item = 1, .target = "hitobj1", .sets = "use1", .effects = {propTo("lamp", 2)}},
        {.item = 2, .target = "hitobj2", .needs = when("ph1"), .sets = "use2", .hooks = {"freefun1"}},
        {.item = 4, .target = "hitobj3", .sets = "use3", .effects = {propTo("door", 2)}, .hideTarget = false},
        {.item = 5, .target = "hitobj5", .sets = "use4", .effects = {propTo("shelf", 2)}},
    };
    // The step on closing depends on ph1, which the clue button inside the panel sets, so closing
    // the panel without pressing the clue leaves item 3 as it is.
    s.panels = {{.item = 3,
                 .panel = "panel1_mc",
                 .close = "close1",
                 .content = 4,
                 .latch = "a4",
                 .onClose = {{when("ph1"), {itemTo(3, 2)}}}}};
    s.hooks = {{.name = "freefun1", .needs = when("use2"), .latch = "fr1", .item = 3, .interAd = true}};
    // As level 10 departs from its generation.
    s.clearsHighlightsEveryStart = true;
    s.endShowsBlocker = false;
    return s;
}

// The names are the symbols under which the clips are registered. FxTimer shows how pieces
// combine: the button on frame 1 leads to frame 2, the 300 ms sequence there to frame 3, and that
// frame hides the blocker and sets ph3. Delays and solutions are repeated as numbers in the
// behaviour tests, so changing one here means changing it there.
std::vector<NamedProp> fixture10Props() {
    return {
        {"FxJumper", {{ViewJump{1, "go", "s3"}}}},
        {"FxTimer",
         {{ClueToggle{.frame = 1, .button = "btn", .gate = when("use1"), .sets = "ph2", .then = {toFrame(2)}},
           TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}, .showBlocker = true},
           OnFrame{3, {hideBlocker()}}, FrameFlag{3, "ph3"}}}},
        {"FxShuffle", {{ShuffleDisplay{.frame = 1, .count = 3}}}},
        {"FxCounter", {{CounterDisplay{1, "count_txt", "cnt"}}}},
        {"FxDials",
         {{ClipPuzzle{.frame = 1,
                      .controls = {"d1", "d2"},
                      .solution = {2, 3},
                      .gate = when("ph1"),
                      .delay = 400,
                      .sets = "open1",
                      .then = {toFrame(2)}}}}},
        {"FxDoor", {{LevelEndClip{.frame = 3, .leadInFrame = 2, .leadInMs = 300}}}},
        {"FxPanel", {{PickupClip{1, {"object4"}}, ClueToggle{.frame = 1, .button = "clue", .sets = "ph1"}}}},
        {"FxShelf",
         {{UseTarget{1, {"hitobj5"}},
           RestoreClip{.frame = 2, .things = {"object5"}, .rules = {{when("ph1"), {hide("lid")}}}}}}},
        {"FxLink", {{ShellLink{1, "go", [](shell::RoomHost& root) { root.interAdFun(); }}}}},
        {"FxKeys",
         {{ClipPuzzle{.frame = 1,
                      .kind = ClipPuzzle::Kind::Keypad,
                      .controls = {"key1", "key2", "key3"},
                      .display = "code_txt",
                      .code = "312",
                      .sets = "open2",
                      .then = {toFrame(2)}}}}},
        {"FxTiles",
         {{ClipPuzzle{.frame = 1,
                      .kind = ClipPuzzle::Kind::Tiles,
                      .controls = {"t1", "t2", "t3"},
                      .solution = {3, 2, 1},
                      .sets = "open3"}}}},
    };
}

void registerFixture10(engine::SymbolRegistry& symbols, int level) {
    // For level 10 the symbol is "escLevel10". The level is captured by value because the factory
    // runs after this function has returned, and each room it makes gets a freshly built setup.
    symbols.add("escLevel" + std::to_string(level), [level](const engine::ClipInit& init) {
        return std::make_shared<Room>(init, G10, fixture10Setup(level));
    });
    registerProps(symbols, fixture10Props());
}

}  // namespace room::test
