// Level 11's items: the seven use rules, the eight inspection panels and the two release hooks.
#include "levels/level11/setup.h"

namespace levels::level11 {

using namespace room;

// A rule that raises the blocker counts on what it starts to lower it again. Using item 9 puts
// phframe on frame 3; its clip steps on to frame 4 after its timer and lowers the blocker there.
// The two rod rules form a chain: item 4 brings up frame 2, which holds hitobj3, and item 3 then
// brings up frame 3, where object9 can be taken.
std::vector<UseRule> useRules() {
    return {
        {.item = 2, .target = "hitobj1", .sets = "use1", .effects = {showBlocker(), propTo("fishtang", 2)}},
        {.item = 4, .target = "hitobj2", .sets = "use2", .effects = {propTo("panel5_mc.rods", 2)}},
        // The rods' next frame no longer shows their target, nor the photo frame's its own.
        {.item = 3,
         .target = "hitobj3",
         .sets = "use3",
         .effects = {propTo("panel5_mc.rods", 3)},
         .hideTarget = false},
        {.item = 9,
         .target = "hitobj4",
         .sets = "use4",
         .effects = {showBlocker(), propTo("phframe", 3)},
         .hideTarget = false},
        {.item = 10,
         .target = "hitobj5",
         .sets = "use5",
         .effects = {showBlocker(), propTo("lettercups", 2)}},
        {.item = 14, .target = "hitobj6", .sets = "use6", .effects = {showBlocker(), propTo("bulbss", 2)}},
        {.item = 15,
         .target = "hitobj7",
         .sets = "use7",
         .effects = {showBlocker(), propTo("escapeway", 2), interAd()}},
    };
}

// Order matters within onClose. Once the lock of item 1 is solved, ph2 and opencolor are both set
// and both rules match, so the opencolor rule must come second to leave the box on frame 3 instead
// of its lid. Item 13 depends on the same order with ph10 and openbutter.
std::vector<Panel> panels() {
    return {
        // The box turns back to its lid at every close until its lock is open.
        {.item = 1,
         .panel = "panel1_mc",
         .close = "close1",
         .content = 2,
         .latch = "a2",
         .onClose = {{when("ph2"), {itemTo(1, 1), propTo("panel1_mc.boxx", 1)}},
                     {when("opencolor"), {itemTo(1, 2), propTo("panel1_mc.boxx", 3)}}}},
        {.item = 5, .panel = "panel2_mc", .close = "close2", .content = 6, .latch = "a6"},
        {.item = 6,
         .panel = "panel3_mc",
         .close = "close3",
         .content = 7,
         .latch = "a7",
         .onClose = {{when("ph3"), {itemTo(6, 2)}}}},
        {.item = 7, .panel = "panel4_mc", .close = "close4", .onClose = {{when("ph4"), {itemTo(7, 2)}}}},
        {.item = 8,
         .panel = "panel5_mc",
         .close = "close5",
         .content = 9,
         .latch = "a9",
         .onClose = {{when("use2"), {itemTo(8, 2)}}, {when("use3"), {itemTo(8, 3)}}}},
        {.item = 11,
         .panel = "panel6_mc",
         .close = "close6",
         .content = 12,
         .latch = "a22",
         .onClose = {{when("ph8"), {itemTo(11, 2)}}}},
        {.item = 12, .panel = "panel7_mc", .close = "close7", .onClose = {{when("ph9"), {itemTo(12, 2)}}}},
        {.item = 13,
         .panel = "panel8_mc",
         .close = "close8",
         .content = 14,
         .latch = "a14",
         .onClose = {{when("ph10"), {itemTo(13, 1), propTo("panel8_mc.bulbbox", 1)}},
                     {when("openbutter"), {itemTo(13, 2), propTo("panel8_mc.bulbbox", 3)}}}},
    };
}

// Items 7 and 12 have no content in their panels; these hooks deal with them instead. For item 7,
// its clue sets ph4, ph4 gates puzzlec2, and solving that sets openfish and calls freefun1.
std::vector<Hook> hooks() {
    return {
        {.name = "freefun1", .needs = when("openfish"), .latch = "fr1", .item = 7},
        {.name = "freefun2", .needs = when("openletter"), .latch = "fr2", .item = 12},
    };
}

}  // namespace levels::level11
