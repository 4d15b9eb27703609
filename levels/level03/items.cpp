// Level 3's items: the use rules (one handler per target group), the completion checks of the three clue
// sets and of the rods, the two boot panels and the five stacks.
#include "levels/level03/setup.h"

namespace levels::level03 {

using namespace room;

namespace {

constexpr engine::Millis kCheckDelay = 100;

std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules;
    // hitTestObj: symbol K (item K) on its slot; the only rules that clear every glow.
    for (int k = 1; k <= 4; ++k)
        rules.push_back({.item = k,
                         .target = num("symbolobj", k),
                         .needs = unless(num("d", k)),
                         .view = "zpg9",
                         .sets = num("d", k),
                         .effects = {propTo(num("symobj.symbolobj", k), 2),
                                     afterOnRoom(kCheckDelay, {hook("drawopenFunc")})},
                         .hideTarget = false,
                         .clearsHighlights = true});
    // hitTestobj2: board piece K (item 6 + K) on its spot of the board.
    for (int k = 1; k <= 4; ++k)
        rules.push_back(
            {.item = 6 + k,
             .target = num("object", k),
             .needs = unless(num("dd", 5 + k)),
             .view = "zpg1",
             .sets = num("dd", 5 + k),
             .effects = {propTo(num("B.object", k), 2), afterOnRoom(kCheckDelay, {hook("openFunc")})},
             .hideTarget = false});
    // Paperhit_fun: paper piece K (item K, 13 to 21) on its spot of the paper frame.
    for (int k = 13; k <= 21; ++k)
        rules.push_back(
            {.item = k,
             .target = num("paper", k),
             .needs = unless(num("d", k + 22)),
             .view = "zpg14",
             .sets = num("d", k + 22),
             .effects = {alphaTo(num("paperframe.paper", k), 1), afterOnRoom(kCheckDelay, {hook("paper")})},
             .hideTarget = false});
    // Items used once on a prop, which then plays on by itself.
    std::vector<UseRule> once{
        {.item = 5, .target = "Dost", .needs = unless("d12"), .view = "zpg31", .sets = "d12"},
        {.item = 6, .target = "mi_mc", .needs = unless("d13"), .view = "zpg29", .sets = "d13"},
        {.item = 12, .target = "clipCrow", .needs = unless("dd16"), .view = "zpg11", .sets = "dd16"},
        {.item = 11, .target = "billow", .needs = unless("d28"), .view = "zpg27", .sets = "d28"},
        {.item = 28, .target = "Box", .needs = unless("d29"), .view = "zpg22", .sets = "d29"},
        {.item = 27, .target = "lastDoor", .needs = unless("d81"), .view = "zpg34", .sets = "d81"},
    };
    for (UseRule& r : once) {
        r.effects = {propTo(r.target, 2)};
        r.hideTarget = false;
        rules.push_back(std::move(r));
    }
    // frame_fun, frames_fun1: the laces on the lace frame, the first only with both held; item 26 stays
    // for the second.
    rules.push_back({.item = 26,
                     .target = "frames",
                     .needs = when({"d31", "d32"}, {"d33"}),
                     .view = "zpg3",
                     .sets = "d33",
                     .effects = {set("count", 1), propTo("frames", 2), hook("letGoOfItem")},
                     .hideTarget = false,
                     .keepsItem = true});
    rules.push_back({.item = 26,
                     .target = "frames2",
                     .needs = when({"d33"}, {"d34"}),
                     .view = "zpg3",
                     .sets = "d34",
                     .effects = {set("count", 0), propTo("frames", 3), hook("letGoOfItem")},
                     .hideTarget = false});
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
         .then = {onlyInView("zpg9", {jump("zpg8")})}},
        {.name = "openFunc",
         .needs = when({"dd6", "dd7", "dd8", "dd9"}),
         .latch = "d11",
         .interAd = true,
         .then = {onlyInView("zpg1", {propTo("B", 2)})}},
        {.name = "paper",
         .needs = {.all = papers},
         .latch = "dd35",
         .interAd = true,
         .then = {onlyInView("zpg14", {propTo("paperframe", 10)})}},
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
