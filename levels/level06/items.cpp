// Level 6's items: one use rule per target (the bee, the box in item 1's panel, the three chains, the
// picture board, the phone), the four inspection panels with their close steps, and the two release
// hooks.
#include <string>

#include "levels/level06/pieces.h"
#include "levels/level06/setup.h"

namespace levels::level06 {

using namespace room;

namespace {

std::string target(int n) { return "hitstobj" + std::to_string(n); }
std::string use(int n) { return "use" + std::to_string(n); }

// A group's completion check: 300 ms after each of its uses, on the room, so that it acts wherever the
// player is by then, and acts again for a later use on the same complete state.
Action completionCheck(Condition done, std::vector<Action> then) {
    return after(300, {onlyIf(std::move(done), std::move(then))});
}

std::vector<UseRule> beeRules() {
    constexpr int kItem[] = {6, 8, 7, 5};
    std::vector<UseRule> rules;
    for (int k = 1; k <= 4; ++k)
        rules.push_back({.item = kItem[k - 1],
                         .target = target(k),
                         .sets = use(k),
                         .effects = {propTo("bee", 2), propAlpha("bee.s" + std::to_string(k), 1),
                                     completionCheck(beeDone(), {jump("zoom14")})}});
    return rules;
}

// The box in item 1's panel keeps its four targets: the content's next frame has none.
std::vector<UseRule> boxRules() {
    constexpr int kItem[] = {2, 9, 3, 4};
    std::vector<UseRule> rules;
    for (int k = 1; k <= 4; ++k)
        rules.push_back({.item = kItem[k - 1],
                         .target = target(4 + k),
                         .sets = use(4 + k),
                         .effects = {propTo("panel1.obj1.s" + std::to_string(k), 2),
                                     completionCheck(usesDone(5, 8), {propTo("panel1.obj1", 2)})},
                         .hideTarget = false});
    return rules;
}

std::vector<UseRule> boardRules() {
    std::vector<UseRule> rules;
    for (int k = 1; k <= 25; ++k) {
        const int n = kFirstBoardTarget - 1 + k;
        rules.push_back({.item = kBoard[static_cast<std::size_t>(k - 1)],
                         .target = target(n),
                         .needs = when("gap78"),
                         .sets = use(n),
                         .effects = {propTo("s" + std::to_string(k), 2),
                                     completionCheck(usesDone(12, 36), {jump("zoom33")})}});
    }
    return rules;
}

}  // namespace

std::vector<UseRule> useRules() {
    std::vector<UseRule> all = beeRules();
    for (UseRule& r : boxRules()) all.push_back(std::move(r));
    all.push_back({.item = 10, .target = target(9), .sets = use(9), .effects = {propTo("robo", 2)}});
    all.push_back({.item = 21, .target = target(10), .sets = use(10), .effects = {propTo("cock", 2)}});
    all.push_back({.item = 22, .target = target(11), .sets = use(11), .effects = {propTo("box", 2)}});
    for (UseRule& r : boardRules()) all.push_back(std::move(r));
    all.push_back({.item = 41, .target = target(37), .sets = use(37), .effects = {propTo("mob.lock1", 2)}});
    return all;
}

std::vector<Panel> panels() {
    // The box's state goes onto both its panel content and its icon; the last close step that applies
    // wins, so after yt it reopens with its four places.
    auto box = [](int frame) { return std::vector<Action>{propTo("panel1.obj1", frame), itemTo(1, frame)}; };
    auto car = [](int frame) {
        return std::vector<Action>{propTo("panel40.obj40", frame), itemTo(40, frame)};
    };
    // The box is empty once its eleven things are taken.
    Condition boxEmptied;
    for (int n = 10; n <= 20; ++n) boxEmptied.all.push_back("th" + std::to_string(n));
    return {
        {.item = 1,
         .panel = "panel1",
         .close = "close1",
         .latch = "a2",
         .onClose = {{when("gap5"), box(1)}, {when("gap6"), box(2)}, {when("gap7"), box(4)}},
         .emptiedWhen = boxEmptied},
        {.item = 23, .panel = "panel23", .close = "close23"},
        {.item = 39, .panel = "panel39", .close = "close39"},
        {.item = 40,
         .panel = "panel40",
         .close = "close40",
         .content = 41,
         .latch = "a4",
         .onClose = {{when("gap9"), car(1)}, {when("gap10"), car(2)}}},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "freefun5", .needs = when("open5"), .latch = "fr5", .item = 23},
        {.name = "freefun10", .needs = when("open6"), .latch = "fr10", .item = 39},
    };
}

}  // namespace levels::level06
