// Level 1's item side: the twelve use rules, the four inspection panels with what every close puts back,
// the shape bin's key, the container items that leave the bar when their content is taken, and the two
// panel books that every selection wires.
#include <string>

#include "levels/level01/setup.h"

namespace levels::level01 {

using namespace room;

namespace {

// What closing any of the four panels puts back in the bar, whichever panel it was.
std::vector<Rule> afterClose() {
    return {
        {when("temp9"), {hideItem(8)}},
        {unless("temp9"), {showItem(8)}},
        {when("temp11"), {hideItem(4)}},
        {unless("temp11"), {showItem(4)}},
        {when("temp16"), {hideItem(2)}},
        {unless("temp16"), {showItem(2)}},
        {when("d1"), {itemTo(6, 2)}},
        {unless("d14"), {showItem(6)}},
        {when("d3"), {itemTo(8, 3)}},
        {when("d5"), {itemTo(4, 2)}},
        {when("d10"), {propTo("inventory.obj2.thing2.pentagon", 2)}},
        {when("d11"), {propTo("inventory.obj2.thing2.triangle", 2)}},
        {when("d9"), {propTo("inventory.obj2.thing2.circle", 2)}},
        {when("d15"), {propTo("inventory.obj2.thing2.square", 2)}},
        {when("d16"), {propTo("inventory.obj2.thing2", 3)}},
    };
}

}  // namespace

// No rule of this room hides its target: each sends its prop to a frame that shows what was done, and
// each rule's own flag keeps it from firing twice. The targets inside the panels take items in any view
// while a panel is open; a shape goes into its hole of the bin in panel 2, and the bin looks for all
// four 300 ms later. The horse eats its three crayons in this order only.
std::vector<UseRule> useRules() {
    return {
        {.item = 5,
         .target = "bluePenBox",
         .needs = unless("d2"),
         .view = "zs12",
         .sets = "d2",
         .effects = {propTo("bluePenBox", 3)},
         .hideTarget = false},
        {.item = 1,
         .target = "teddy",
         .needs = unless("d3"),
         .panelOpen = true,
         .sets = "d3",
         .effects = {propTo("panelMc8.teddy", 2)},
         .hideTarget = false},
        {.item = 3,
         .target = "flowerWas",
         .needs = unless("d6"),
         .view = "zs9",
         .sets = "d6",
         .effects = {propTo("flowerWas", 2)},
         .hideTarget = false},
        {.item = 12,
         .target = "car",
         .needs = unless("d7"),
         .view = "zs4",
         .sets = "d7",
         .effects = {propTo("car", 2)},
         .hideTarget = false},
        {.item = 9,
         .target = "circle",
         .needs = unless("d9"),
         .panelOpen = true,
         .sets = "d9",
         .effects = {propTo("panelMc2.shapeBin.circle", 2), after(300, {hook("getKeyFunc")})},
         .hideTarget = false},
        {.item = 14,
         .target = "pentagon",
         .needs = unless("d10"),
         .panelOpen = true,
         .sets = "d10",
         .effects = {propTo("panelMc2.shapeBin.pentagon", 2), after(300, {hook("getKeyFunc")})},
         .hideTarget = false},
        {.item = 10,
         .target = "triangle",
         .needs = unless("d11"),
         .panelOpen = true,
         .sets = "d11",
         .effects = {propTo("panelMc2.shapeBin.triangle", 2), after(300, {hook("getKeyFunc")})},
         .hideTarget = false},
        {.item = 15,
         .target = "square",
         .needs = unless("d15"),
         .panelOpen = true,
         .sets = "d15",
         .effects = {propTo("panelMc2.shapeBin.square", 2), after(300, {hook("getKeyFunc")})},
         .hideTarget = false},
        {.item = 11,
         .target = "horse",
         .needs = unless("d12"),
         .view = "zs3",
         .sets = "d12",
         .effects = {propTo("horse", 2)},
         .hideTarget = false},
        {.item = 13,
         .target = "horse",
         .needs = when({"d12"}, {"d13"}),
         .view = "zs3",
         .sets = "d13",
         .effects = {propTo("horse", 12)},
         .hideTarget = false},
        // The rainbow book goes with the last crayon.
        {.item = 7,
         .target = "horse",
         .needs = when({"d13"}, {"d14"}),
         .view = "zs3",
         .sets = "d14",
         .effects = {propTo("horse", 22)},
         .hideTarget = false,
         .alsoConsume = {6}},
        {.item = 16,
         .target = "door",
         .needs = unless("d18"),
         .view = "zs14",
         .sets = "d18",
         .effects = {propTo("door", 2)},
         .hideTarget = false},
    };
}

std::vector<Panel> panels() {
    std::vector<Panel> p;
    for (int item : {6, 8, 4, 2})  // the order in which a selection looks for its panel
        p.push_back({.item = item,
                     .panel = "panelMc" + std::to_string(item),
                     .close = "closeMc" + std::to_string(item),
                     .closeKey = {},
                     .content = 0,
                     .latch = {},
                     .onClose = afterClose()});
    return p;
}

std::vector<Hook> hooks() {
    // getKeyFunc: the bin gives its key once all four shapes are in; the later runs find d16 set.
    return {{.name = "getKeyFunc",
             .needs = when({"d9", "d10", "d11", "d15"}),
             .latch = "d16",
             .item = 0,
             .interAd = true,
             .then = {propTo("panelMc2.shapeBin", 3)}}};
}

std::vector<Rule> onPickup() {
    // The content of a container takes its container's slot: the container leaves the bar before the
    // content is stored, and the bar is always packed from slot 1.
    return {{when({"temp9"}, {"n8"}), {set("n8"), emptySlot(8)}},
            {when({"temp11"}, {"n4"}), {set("n4"), emptySlot(4)}},
            {when({"temp16"}, {"n2"}), {set("n2"), emptySlot(2)}}};
}

std::vector<Rule> onSelect() {
    return {{{},
             {wireButton("panelMc6.book", "openBookFunc", {set("d1"), propTo("panelMc6.book", 2)}),
              wireButton("panelMc4.redCryonsBook", "getRedCryonsFunc",
                         {set("d5"), propTo("panelMc4.redCryonsBook", 2)})}}};
}

}  // namespace levels::level01
