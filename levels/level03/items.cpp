// Level 3's items: the use rules (one handler per target group), the completion checks of the three clue
// sets and of the rods, the two boot panels and the five stacks.
#include "levels/level03/setup.h"
#include "levels/level03/steps.h"

namespace levels::level03 {

using namespace room;

namespace {

constexpr engine::Millis kCheckDelay = 100;

std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }

// Symbol K on its slot in "zpg9" (hitTestObj): the only rules that clear every glow.
UseRule symbol(int k) {
    return {.item = k,
            .target = num("symbolobj", k),
            .needs = unless(num("d", k)),
            .view = "zpg9",
            .sets = num("d", k),
            .effects = {propTo(num("symobj.symbolobj", k), 2), after(kCheckDelay, {hook("drawopenFunc")})},
            .hideTarget = false,
            .clearsHighlights = true};
}

// Board piece K, item 6 + K, on its spot of `B` in "zpg1" (hitTestobj2).
UseRule boardPiece(int k) {
    return {.item = 6 + k,
            .target = num("object", k),
            .needs = unless(num("dd", 5 + k)),
            .view = "zpg1",
            .sets = num("dd", 5 + k),
            .effects = {propTo(num("B.object", k), 2), after(kCheckDelay, {hook("openFunc")})},
            .hideTarget = false};
}

// Paper piece K (13 to 21) on its spot in "zpg14" (Paperhit_fun).
UseRule paperPiece(int k) {
    return {.item = k,
            .target = num("paper", k),
            .needs = unless(num("d", k + 22)),
            .view = "zpg14",
            .sets = num("d", k + 22),
            .effects = {alphaOf(num("paperframe.paper", k), 1), after(kCheckDelay, {hook("paper")})},
            .hideTarget = false};
}

// An item used once on a prop, which then plays on by itself.
UseRule onProp(int item, const std::string& prop, const std::string& view, const std::string& sets) {
    return {.item = item,
            .target = prop,
            .needs = unless(sets),
            .view = view,
            .sets = sets,
            .effects = {propTo(prop, 2)},
            .hideTarget = false};
}

}  // namespace

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules;
    for (int k = 1; k <= 4; ++k) rules.push_back(symbol(k));
    for (int k = 1; k <= 4; ++k) rules.push_back(boardPiece(k));
    rules.push_back(onProp(5, "Dost", "zpg31", "d12"));
    rules.push_back(onProp(6, "mi_mc", "zpg29", "d13"));
    rules.push_back(onProp(12, "clipCrow", "zpg11", "dd16"));
    rules.push_back(onProp(11, "billow", "zpg27", "d28"));
    rules.push_back(onProp(28, "Box", "zpg22", "d29"));
    // The laces on the lace frame: the first only with both held, and item 26 stays with the other.
    rules.push_back({.item = 26,
                     .target = "frames",
                     .needs = when({"d31", "d32"}, {"d33"}),
                     .view = "zpg3",
                     .sets = "d33",
                     .effects = {set("count", 1), propTo("frames", 2), letGoOfItem()},
                     .hideTarget = false,
                     .keepsItem = true});
    rules.push_back({.item = 26,
                     .target = "frames2",
                     .needs = when({"d33"}, {"d34"}),
                     .view = "zpg3",
                     .sets = "d34",
                     .effects = {set("count", 0), propTo("frames", 3), letGoOfItem()},
                     .hideTarget = false});
    for (int k = 13; k <= 21; ++k) rules.push_back(paperPiece(k));
    rules.push_back(onProp(27, "lastDoor", "zpg34", "d81"));
    return rules;
}

// The completion checks run 100 ms after each placement, on the room: they test the flags, not the
// clips of a view the player may have left, and move the room or a prop only while its view is shown.
std::vector<Hook> hooks() {
    std::vector<std::string> papers;
    for (int k = 35; k <= 43; ++k) papers.push_back(num("d", k));
    std::vector<std::string> beads;
    for (int k = 59; k <= 74; ++k) beads.push_back(num("d", k));
    return {
        {.name = "drawopenFunc",
         .needs = when({"d1", "d2", "d3", "d4"}),
         .latch = "d5",
         .interAd = true,
         .then = {whileShown("zpg9", {jump("zpg8")})}},
        {.name = "openFunc",
         .needs = when({"dd6", "dd7", "dd8", "dd9"}),
         .latch = "d11",
         .interAd = true,
         .then = {whileShown("zpg1", {propTo("B", 2)})}},
        {.name = "paper",
         .needs = {.all = papers},
         .latch = "dd35",
         .interAd = true,
         .then = {whileShown("zpg14", {propTo("paperframe", 10)})}},
        {.name = "y_ball", .needs = {.all = beads}, .latch = "z3"},
    };
}

// The boots: the button inside shows the lace and changes the boot's icon; a boot whose lace has been
// taken (a lace has no taken flag of its own) leaves the bar at the close.
std::vector<Panel> panels() {
    return {
        {.item = 30,
         .panel = "panel2_mc",
         .close = "close2",
         .closeKey = "close_fun",
         .onClose = {{when("b1"), {propTo("invantory.obj30.boot2", 2)}}},
         .emptiedWhen = when("d32")},
        {.item = 29,
         .panel = "panel1_mc",
         .close = "close1",
         .closeKey = "close_fun1",
         .onClose = {{when("b2"), {propTo("invantory.obj29.boot1", 2)}}},
         .emptiedWhen = when("d31")},
    };
}

std::vector<Stackable> stackables() {
    return {{22, "count3"}, {23, "count2"}, {24, "count4"}, {25, "count1"}, {26, "count"}};
}

}  // namespace levels::level03
