// Level 10's items: the eleven use rules, the four inspection panels and the two release hooks. A rule
// that only puts its prop in its used state leaves that to the prop's state (views.cpp).
#include "levels/level10/setup.h"

namespace levels::level10 {

using namespace room;

// The four balls (items 7, 5, 8, 6) go on their stands once the colour chart has been read; the last of
// them lets the chart go (hook 2 checks that all four stand).
std::vector<UseRule> useRules() {
    return {
        {.item = 1, .target = "hitobj1", .sets = "use1"},
        {.item = 2, .target = "hitobj2", .sets = "use2"},
        {.item = 7, .target = "hitobj3", .needs = when("ph2"), .sets = "use3", .hooks = {"freefun2"}},
        {.item = 5, .target = "hitobj4", .needs = when("ph2"), .sets = "use4", .hooks = {"freefun2"}},
        {.item = 8, .target = "hitobj5", .needs = when("ph2"), .sets = "use5", .hooks = {"freefun2"}},
        {.item = 6, .target = "hitobj6", .needs = when("ph2"), .sets = "use6", .hooks = {"freefun2"}},
        {.item = 10, .target = "hitobj7", .sets = "use7"},
        // The cups' 300 ms fill hides the blocker again when it offers item 13.
        {.item = 12, .target = "hitobj8", .sets = "use8", .effects = {showBlocker(), propTo("bottcups", 2)}},
        {.item = 13, .target = "hitobj9", .sets = "use9"},
        // The clue clip's next frame no longer shows the corner, so the rule leaves it be.
        {.item = 15,
         .target = "hitobj10",
         .sets = "use10",
         .effects = {propTo("panel3_mc.cllue", 3)},
         .hideTarget = false},
        {.item = 11, .target = "hitobj11", .sets = "use11"},
    };
}

std::vector<Panel> panels() {
    return {
        {.item = 3, .panel = "panel1_mc", .close = "close1", .onClose = {{when("ph2"), {itemTo(3, 2)}}}},
        // The box: its lid closes again at every close unless the lock is open; it leaves the bar once
        // the envelope inside has been taken.
        {.item = 4,
         .panel = "panel2_mc",
         .close = "close2",
         .content = 14,
         .latch = "a14",
         .onClose = {{when("ph8"), {itemTo(4, 1), propTo("panel2_mc.box", 1)}},
                     {when("opennumber"), {itemTo(4, 2), propTo("panel2_mc.box", 3)}}}},
        {.item = 9,
         .panel = "panel3_mc",
         .close = "close3",
         .onClose = {{when("ph9"), {itemTo(9, 2)}},
                     {when("use10"), {itemTo(9, 3)}},
                     {when("ph11"), {itemTo(9, 4)}}}},
        {.item = 14,
         .panel = "panel4_mc",
         .close = "close4",
         .content = 15,
         .latch = "a15",
         .onClose = {{when("ph10"), {itemTo(14, 2)}}}},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "freefun1", .needs = when("opendoor"), .latch = "fr1", .item = 9, .interAd = true},
        {.name = "freefun2",
         .needs = when({"use3", "use4", "use5", "use6"}),
         .latch = "fr2",
         .item = 3,
         .interAd = true},
    };
}

}  // namespace levels::level10
