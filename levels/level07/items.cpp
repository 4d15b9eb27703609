// Level 7's items: the nine use rules (item 14 lent to the four objects of the order puzzle), the ten
// inspection panels with what each close puts back, and the four release hooks.
#include "levels/level07/setup.h"

namespace levels::level07 {

using namespace room;

namespace {

// Item 14 is lent to the four objects: each use hides it in its slot until the object is finished, and
// the check 300 ms after each use takes it out for good once all four are awake. The check belongs to the
// room, so leaving the view in between does not lose it.
Action returnLentItem() {
    return after(300, {onlyIf(when({"use5", "use6", "use7", "use8"}), {removeItem(14), interAd()})});
}

}  // namespace

std::vector<UseRule> useRules() {
    return {
        {.item = 3,
         .target = "hitstobj1",
         .sets = "use1",
         .effects = {propTo("panel1.obj1", 2)},
         .hideTarget = false},
        {.item = 4, .target = "hitstobj2", .sets = "use2", .effects = {propTo("swap", 2)}},
        {.item = 6, .target = "hitstobj3", .sets = "use3", .effects = {propTo("car", 2)}},
        {.item = 8,
         .target = "hitstobj4",
         .sets = "use4",
         .effects = {propTo("panel7.obj7", 2)},
         .hideTarget = false},
        {.item = 14,
         .target = "hitstobj5",
         .sets = "use5",
         .effects = {propTo("panel10.obj10", 2), hideItem(14), returnLentItem()},
         .hideTarget = false,
         .keepsItem = true},
        {.item = 14,
         .target = "hitstobj6",
         .sets = "use6",
         .effects = {propTo("panel11.obj11", 2), hideItem(14), returnLentItem()},
         .hideTarget = false,
         .keepsItem = true},
        {.item = 14,
         .target = "hitstobj7",
         .sets = "use7",
         .effects = {propTo("panel12.obj12", 2), hideItem(14), returnLentItem()},
         .hideTarget = false,
         .keepsItem = true},
        {.item = 14,
         .target = "hitstobj8",
         .sets = "use8",
         .effects = {propTo("panel13.obj13", 2), hideItem(14), returnLentItem()},
         .hideTarget = false,
         .keepsItem = true},
        {.item = 15, .target = "hitstobj9", .sets = "use9", .effects = {propTo("door", 2), interAd()}},
    };
}

std::vector<Panel> panels() {
    // Each close puts the panel's object and the item's icon on the frame of every step flag that is set,
    // in the order listed, so the furthest step wins.
    return {
        {.item = 1,
         .panel = "panel1",
         .close = "close1",
         .content = 2,
         .latch = "a1",
         .onClose = {{when("gap1"), {propTo("panel1.obj1", 1), itemTo(1, 1)}},
                     {when("gap2"), {propTo("panel1.obj1", 5), itemTo(1, 5)}}}},
        {.item = 2,
         .panel = "panel2",
         .close = "close2",
         .latch = "a2",
         .onClose = {{when("gap3"), {propTo("panel2.obj2", 1), itemTo(2, 1)}},
                     {when("gap4"), {propTo("panel2.obj2", 2), itemTo(2, 2)}}},
         .emptiedWhen = when({"th4", "th5"})},
        {.item = 5,
         .panel = "panel5",
         .close = "close5",
         .onClose = {{when("gap5"), {propTo("panel5.obj5", 2), itemTo(5, 2)}}}},
        {.item = 7,
         .panel = "panel7",
         .close = "close7",
         .onClose = {{when("gap8"), {propTo("panel7.obj7", 2), itemTo(7, 2)}},
                     {when("gap9"), {propTo("panel7.obj7", 16), itemTo(7, 16)}}}},
        {.item = 9,
         .panel = "panel9",
         .close = "close9",
         .content = 14,
         .latch = "a8",
         .onClose = {{when("gap10"), {propTo("panel9.obj9", 3), itemTo(9, 2)}}}},
        {.item = 10,
         .panel = "panel10",
         .close = "close10",
         .onClose = {{when("gap11"), {propTo("panel10.obj10", 2), itemTo(10, 2)}},
                     {when("gap12"), {propTo("panel10.obj10", 3), itemTo(10, 3)}},
                     {when("gap13"), {propTo("panel10.obj10", 4), itemTo(10, 4)}},
                     {when("gap14"), {propTo("panel10.obj10", 6), itemTo(10, 6)}}}},
        {.item = 11,
         .panel = "panel11",
         .close = "close11",
         .onClose = {{when("gap15"), {propTo("panel11.obj11", 2), itemTo(11, 2)}},
                     {when("gap16"), {propTo("panel11.obj11", 3), itemTo(11, 3)}},
                     {when("gap17"), {propTo("panel11.obj11", 4), itemTo(11, 4)}},
                     {when("gap18"), {propTo("panel11.obj11", 5), itemTo(11, 5)}},
                     {when("gap19"), {propTo("panel11.obj11", 7), itemTo(11, 7)}}}},
        {.item = 12,
         .panel = "panel12",
         .close = "close12",
         .onClose = {{when("gap20"), {propTo("panel12.obj12", 2), itemTo(12, 2)}},
                     {when("gap21"), {propTo("panel12.obj12", 3), itemTo(12, 3)}},
                     {when("gap22"), {propTo("panel12.obj12", 4), itemTo(12, 4)}},
                     {when("gap23"), {propTo("panel12.obj12", 6), itemTo(12, 6)}}}},
        {.item = 13,
         .panel = "panel13",
         .close = "close13",
         .onClose = {{when("gap24"), {propTo("panel13.obj13", 2), itemTo(13, 2)}},
                     {when("gap25"), {propTo("panel13.obj13", 3), itemTo(13, 3)}},
                     {when("gap26"), {propTo("panel13.obj13", 4), itemTo(13, 4)}},
                     {when("gap27"), {propTo("panel13.obj13", 5), itemTo(13, 5)}},
                     {when("gap29"), {propTo("panel13.obj13", 7), itemTo(13, 7)}}}},
        {.item = 20, .panel = "panel20", .close = "close20"},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "freefun2", .needs = when("open2"), .latch = "fr2", .item = 20},
        {.name = "freefun3", .needs = when("open3"), .latch = "fr3", .item = 7},
        {.name = "freefun4", .needs = when("open4"), .latch = "fr4", .item = 5},
        // The four objects leave together and the bar is compacted once, which can leave a run of gaps.
        {.name = "freefun5",
         .needs = when("open5"),
         .latch = "fr5",
         .then = {emptySlot(10), emptySlot(11), emptySlot(12), emptySlot(13), hook("move_inv")}},
    };
}

}  // namespace levels::level07
