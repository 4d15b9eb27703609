// Level 4's items: the use rules (the robot's with them), the twelve inspection panels with their clue
// flags and icon restores, the release hooks, the two stackables and the removals that pick-ups complete.
#include "levels/level04/robot.h"
#include "levels/level04/setup.h"

namespace levels::level04 {

using namespace room;

std::vector<UseRule> useRules() {
    // No rule of the room hides its target: the clip it moves on shows the next state.
    std::vector<UseRule> rules{
        {.item = 13,
         .target = "hitstobj1",
         .view = "bg1",
         .sets = "use1",
         .effects = {propTo("bk1.bk2", 2)},
         .hideTarget = false},
        {.item = 13,
         .target = "hitstobj1",
         .view = "zoom39",
         .sets = "use1",
         .effects = {propTo("tester.testerkey", 2)},
         .hideTarget = false},
        {.item = 9,
         .target = "hitstobj2",
         .sets = "use2",
         .effects = {propTo("panelMc6.clm", 2)},
         .hideTarget = false},
        {.item = 29,
         .target = "hitstobj3",
         .sets = "use3",
         .effects = {propTo("panelMc5.gh", 2)},
         .hideTarget = false},
        {.item = 19,
         .target = "hitstobj4",
         .sets = "use4",
         .effects = {propTo("panelMc3.panelobj21", 2)},
         .hideTarget = false},
        {.item = 30,
         .target = "hitstobj5",
         .sets = "use5",
         .effects = {propTo("panelMc11.objj28", 2)},
         .hideTarget = false},
        // The lid's press sets open18 as it opens, and nothing closes it again.
        {.item = 15,
         .target = "hitstobj6",
         .needs = when("open18"),
         .sets = "use6",
         .effects = {propTo("panelMc9.fv.objectt2.batterybox", 2)},
         .hideTarget = false},
        {.item = 33,
         .target = "hitstobj17",
         .sets = "use27",
         .effects = {propTo("ldoor1", 2), interAd()},
         .hideTarget = false},
    };
    for (UseRule& r : robotRules()) rules.push_back(std::move(r));
    return rules;
}

std::vector<Panel> panels() {
    return {
        {.item = 1, .panel = "panelMc1", .close = "closeMc1", .onClose = {{{}, {set("pan1")}}}},
        {.item = 2,
         .panel = "panelMc9",
         .close = "closeMc9",
         .onClose = {{when({"open18"}, {"use6"}), {propTo("storagedevice.obj2.fj", 2)}},
                     {when("use6"), {propTo("storagedevice.obj2.fj", 3)}},
                     {when("bc14"), {hideInRoom("storagedevice.obj2.fj.batterybox.sa")}},
                     {when("bc15"), {hideInRoom("storagedevice.obj2.fj.batterybox.sa1")}}}},
        {.item = 7, .panel = "panelMc4", .close = "closeMc4", .onClose = {{{}, {set("pan3")}}}},
        {.item = 8, .panel = "panelMc6", .close = "closeMc6", .onClose = {{when("use2"), {itemTo(8, 2)}}}},
        {.item = 11,
         .panel = "panelMc12",
         .close = "closeMc12",
         .onClose = {{{}, {set("pan13")}}, {when("use25"), {propTo("panelMc13", 4)}}}},
        {.item = 20, .panel = "panelMc7", .close = "closeMc7", .onClose = {{{}, {set("pan11")}}}},
        {.item = 21,
         .panel = "panelMc3",
         .close = "closeMc3",
         .onClose = {{when("use4"), {propTo("storagedevice.obj21.jk", 2)}}}},
        {.item = 22, .panel = "panelMc5", .close = "closeMc5", .onClose = {{when("use3"), {itemTo(22, 2)}}}},
        {.item = 23, .panel = "panelMc2", .close = "closeMc2", .onClose = {{{}, {set("pan6")}}}},
        {.item = 27, .panel = "panelMc8", .close = "closeMc8", .onClose = {{{}, {set("pan4")}}}},
        {.item = 28,
         .panel = "panelMc11",
         .close = "closeMc11",
         .onClose = {{when("use5"), {propTo("storagedevice.obj28.jl", 3)}}}},
        {.item = 31,
         .panel = "panelMc13",
         .close = "closeMc13",
         .onClose = {{unless("th33"), restoreRobotIcon()}}},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "freefun1", .needs = when("open1"), .latch = "ff1", .item = 1},
        {.name = "freefun2", .needs = when("open2"), .latch = "ff2", .item = 22},
        {.name = "freefun3", .needs = when("open3"), .latch = "ff3", .item = 7},
        {.name = "freefun4", .needs = when("open7"), .latch = "ff4", .item = 27},
        {.name = "freefun5", .needs = when("open9"), .latch = "ff5", .item = 23},
        {.name = "freefun6", .needs = when("open16"), .latch = "ff6", .item = 8},
        {.name = "freefun7", .needs = when("open12"), .latch = "ff11", .item = 20},
        {.name = "butfun", .then = {armSwitchCheck()}},
    };
}

// The six buttons gather in item 10 and the two batteries in item 14; the second battery takes item 2,
// whose panel held them, out of the bar before item 14 is stored again.
std::vector<Stackable> stackables() {
    return {
        {.item = 10,
         .counter = "gcout",
         .key = "addfun1",
         .takenPrefix = "g",
         .fullAt = 6,
         .full = "gcoutvar"},
        {.item = 14,
         .counter = "bcout",
         .key = "addfun2",
         .takenPrefix = "bc",
         .fullAt = 2,
         .full = "bcoutvar",
         .then = {{when({"bc14", "bc15"}, {"ff9"}), {set("ff9"), removeItem(2)}}}},
    };
}

// Taking the last thing out of a container item takes the container out of the bar, once.
std::vector<Rule> pickupRemovals() {
    return {
        {when({"th22", "th29"}, {"ff7"}), {set("ff7"), removeItem(21)}},
        {when({"th11"}, {"ff8"}), {set("ff8"), removeItem(28)}},
        {when({"th33"}, {"ff12"}), {set("ff12"), removeItem(31)}},
    };
}

}  // namespace levels::level04
