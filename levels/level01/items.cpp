// Level 1's item side: the twelve use rules, the four inspection panels with what every close puts back,
// the shape bin's key, the container items that leave the bar when their content is taken, and the two
// panel books that every selection wires.
#include <string>

#include "levels/level01/setup.h"
#include "room/room.h"

namespace levels::level01 {

using namespace room;

namespace {

// One rule: the held item on the target while `needs` holds sets the rule's flag and runs the effects.
// No rule of this room hides its target: each sends its prop to a frame that shows what was done.
UseRule rule(int item, std::string target, Condition needs, std::string sets, std::vector<Action> effects) {
    UseRule r{};
    r.item = item;
    r.target = std::move(target);
    r.needs = std::move(needs);
    r.sets = std::move(sets);
    r.effects = std::move(effects);
    r.hideTarget = false;
    return r;
}

UseRule inView(int item, const std::string& target, const std::string& view, Condition needs,
               const std::string& sets, int frame) {
    UseRule r = rule(item, target, std::move(needs), sets, {propTo(target, frame)});
    r.view = view;
    return r;
}

// Targets inside a panel take items in any view, as long as a panel is open.
UseRule inPanel(int item, const std::string& target, const std::string& sets, std::vector<Action> effects) {
    UseRule r = rule(item, target, unless(sets), sets, std::move(effects));
    r.panelOpen = true;
    return r;
}

// A shape goes into its hole of the bin in panel 2; the bin looks for all four 300 ms later.
UseRule shape(int item, const std::string& hole, const std::string& sets) {
    return inPanel(item, hole, sets,
                   {propTo("panelMc2.shapeBin." + hole, 2), after(300, {hook("getKeyFunc")})});
}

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

// Wires a room-wide child to steps of the room (one handler per key, however often it is wired).
Action wireClick(std::string path, std::string key, std::vector<Action> steps) {
    NameUse uses;
    uses.paths.insert({Scope::Room, path});
    collect(steps, uses);
    return custom(
        [path, key, steps](ActionContext& c) {
            engine::Clip* child = c.room.require(path);
            if (!child) return;
            child->handCursor = true;
            Room* room = &c.room;
            child->on(room->generation().press.buttons, key, [room, steps] {
                ActionContext context{*room, *room};
                perform(steps, context);
            });
        },
        uses);
}

}  // namespace

std::vector<UseRule> useRules() {
    UseRule lastCrayon = inView(7, "horse", "zs3", when({"d13"}, {"d14"}), "d14", 22);
    lastCrayon.alsoConsume = {6};  // the rainbow book goes with the last crayon
    return {
        inView(5, "bluePenBox", "zs12", unless("d2"), "d2", 3),
        inPanel(1, "teddy", "d3", {propTo("panelMc8.teddy", 2)}),
        inView(3, "flowerWas", "zs9", unless("d6"), "d6", 2),
        inView(12, "car", "zs4", unless("d7"), "d7", 2),
        shape(9, "circle", "d9"),
        shape(14, "pentagon", "d10"),
        shape(10, "triangle", "d11"),
        shape(15, "square", "d15"),
        // The horse eats its three crayons in this order only.
        inView(11, "horse", "zs3", unless("d12"), "d12", 2),
        inView(13, "horse", "zs3", when({"d12"}, {"d13"}), "d13", 12),
        lastCrayon,
        inView(16, "door", "zs14", unless("d18"), "d18", 2),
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
             {wireClick("panelMc6.book", "openBookFunc", {set("d1"), propTo("panelMc6.book", 2)}),
              wireClick("panelMc4.redCryonsBook", "getRedCryonsFunc",
                        {set("d5"), propTo("panelMc4.redCryonsBook", 2)})}}};
}

}  // namespace levels::level01
