// Level 12's items: the eight use rules, the six inspection panels and the three release hooks. A rule
// that only puts its prop in its used state leaves that to the prop's state (views.cpp).
#include "levels/level12/setup.h"

namespace levels::level12 {

using namespace room;

std::vector<UseRule> useRules() {
    return {
        // The keyhole of "s4" is a clip of its own, apart from the picture's state: the rule turns the key.
        {.item = 1, .target = "hitobj1", .sets = "use1", .effects = {propTo("scinarry", 2)}},
        {.item = 3, .target = "hitobj2", .sets = "use2"},
        {.item = 2,
         .target = "hitobj3",
         .sets = "use3",
         .effects = {showBlocker(), propTo("panel2_mc.woods", 2)}},
        {.item = 6,
         .target = "hitobj4",
         .sets = "use4",
         .effects = {showBlocker(), propTo("panel3_mc.books", 2)}},
        {.item = 8, .target = "hitobj5", .sets = "use5"},
        // The rope's next frame no longer shows its target.
        {.item = 12,
         .target = "hitobj6",
         .sets = "use6",
         .effects = {propTo("panel6_mc.ropes", 3)},
         .hideTarget = false},
        {.item = 13, .target = "hitobj7", .sets = "use7", .effects = {propTo("escapeway", 4), interAd()}},
        {.item = 14, .target = "hitobj8", .sets = "use8", .effects = {showBlocker(), propTo("escapeway", 2)}},
    };
}

std::vector<Panel> panels() {
    return {
        // The coffee maker's icon mirrors its buttons and timers.
        {.item = 4,
         .panel = "panel1_mc",
         .close = "close1",
         .onClose = {{when("ph10"), {propTo("inventory.obj4.red1", 2)}},
                     {when("ph11"), {propTo("inventory.obj4.red2", 2)}},
                     {when("ph12"), {propTo("inventory.obj4.red3", 2)}},
                     {when("ph13"), {propTo("inventory.obj4.t1", 9)}},
                     {when("ph14"), {propTo("inventory.obj4.t2", 9)}},
                     {when("ph15"), {propTo("inventory.obj4.t3", 9)}}}},
        // The wood box holds two things: it leaves once both are out.
        {.item = 5,
         .panel = "panel2_mc",
         .close = "close2",
         .latch = "a6",
         .onClose = {{when("use3"), {itemTo(5, 5)}},
                     {unless("n6"), {itemTo(5, 6)}},
                     {unless("n7"), {itemTo(5, 6)}}},
         .emptiedWhen = when({"n6", "n7"})},
        {.item = 7,
         .panel = "panel3_mc",
         .close = "close3",
         .onClose = {{when("use4"), {itemTo(7, 3), propTo("panel3_mc.books", 3)}}}},
        // Closed before its lock is solved, the box turns back to its lid.
        {.item = 11,
         .panel = "panel4_mc",
         .close = "close4",
         .content = 12,
         .latch = "a12",
         .onClose = {{when("ph19"), {itemTo(11, 1), propTo("panel4_mc.jadies", 1)}},
                     {when("openjadi"), {itemTo(11, 2), propTo("panel4_mc.jadies", 3)}}}},
        {.item = 10, .panel = "panel5_mc", .close = "close5", .onClose = {{when("ph18"), {itemTo(10, 2)}}}},
        {.item = 9,
         .panel = "panel6_mc",
         .close = "close6",
         .content = 13,
         .latch = "a13",
         .onClose = {{when("ph20"), {itemTo(9, 2)}}, {when("use6"), {itemTo(9, 3)}}}},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "freefun1", .needs = when("opencoffee"), .latch = "fr1", .item = 4},
        {.name = "freefun2", .needs = when("opencolors"), .latch = "fr2", .item = 7},
        {.name = "freefun3", .needs = when("openjadi"), .latch = "fr3", .item = 10},
    };
}

}  // namespace levels::level12
