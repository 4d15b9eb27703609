// Level 1's flags and its fifteen views: the wall "bg" with its fourteen hotspots, and the close-ups
// "zs1" to "zs14", each with what its entry wires and how it puts its props back from the flags.
#include <string>

#include "levels/level01/locks.h"
#include "levels/level01/setup.h"

namespace levels::level01 {

using namespace room;

std::vector<FlagDecl> flags() {
    std::vector<FlagDecl> f = flagRange("temp", 1, kItems);
    std::vector<FlagDecl> d = flagRange("d", 1, 20);
    f.insert(f.end(), d.begin(), d.end());
    // Removal latches of the container items 8, 4 and 2.
    for (const char* latch : {"n8", "n4", "n2"}) f.push_back({latch});
    return f;
}

namespace {

View zoom(std::string label) {
    View v;
    v.label = std::move(label);
    v.kind = ViewKind::Zoom;
    v.parent = "bg";
    return v;
}

// The horse stands in the wall and in its close-up; both show the last step it was given.
std::vector<Rule> horseSteps() {
    return {{when("d12"), {propTo("horse", 11)}},
            {when("d13"), {propTo("horse", 21)}},
            {when("d14"), {propTo("horse", 33)}}};
}

View wall() {
    View v;
    v.label = "bg";
    v.kind = ViewKind::Main;
    HotspotTable hotspots{.prefix = "hit", .key = "hitZsFunc1", .routes = {}};
    for (int k = 1; k <= 14; ++k) hotspots.routes.emplace_back("zs" + std::to_string(k));
    v.hotspots.push_back(std::move(hotspots));
    v.restore = horseSteps();
    const std::vector<Rule> rest = {
        {when("d7"), {propTo("car", 15)}},
        {when("d2"), {propTo("bluePenBox", 3)}},
        {when("temp5"), {hideInRoom("safetyPin")}},
        {when("d17"), {propTo("teddyBearTbl", 2)}},
        {when("temp6"), {hideInRoom("rainbowBook")}},
        {when("d4"), {propTo("starLamp", 2)}},
        {when("temp2"), {hideInRoom("shapeBin")}},
        {when("temp3"), {hideInRoom("bottl")}},
        {when("temp4"), {hideInRoom("redBook")}},
        {when("temp1"), {hideInRoom("teddyEye")}},
        {{}, {showInRoom("timeTxt1")}},
        {when("d6"), {propTo("flowerWas", 6)}},
        {when("d8"), {propTo("cupboard", 3)}},
    };
    v.restore.insert(v.restore.end(), rest.begin(), rest.end());
    return v;
}

View withThings(std::string label, std::vector<Wire> things) {
    View v = zoom(std::move(label));
    v.things = std::move(things);
    return v;
}

View withTarget(std::string label, Wire target, std::vector<Rule> restore) {
    View v = zoom(std::move(label));
    v.targets.push_back(std::move(target));
    v.restore = std::move(restore);
    return v;
}

}  // namespace

std::vector<View> views() {
    std::vector<View> v;
    v.push_back(wall());

    View starLamp = zoom("zs1");
    starLamp.buttons = dialButtons(starLock());
    starLamp.restore = {{when("d4"), {propTo("starLight", 2)}}};
    v.push_back(std::move(starLamp));

    v.push_back(zoom("zs2"));
    // The horse takes items only once the rainbow book has been read before the close-up was entered.
    v.push_back(withTarget("zs3", Wire("horse", when("d1")), horseSteps()));
    v.push_back(withTarget("zs4", "car", {{when("d7"), {propTo("car", 15)}}}));
    v.push_back(withThings("zs5", {"thing1"}));
    v.push_back(withThings("zs6", {"thing2"}));
    v.push_back(withThings("zs7", {"thing3", "thing4"}));
    v.push_back(withThings("zs8", {"thing6"}));
    v.push_back(withTarget("zs9", "flowerWas", {{when("d6"), {propTo("flowerWas", 6)}}}));

    View poster = zoom("zs10");
    poster.restore = {{{}, {set("d20")}}};  // the star light's clue has been seen
    v.push_back(std::move(poster));

    View cupboard = zoom("zs11");
    cupboard.buttons = dialButtons(cupboardLock());
    cupboard.restore = {{when("d8"), {propTo("cupboard", 3)}}};
    v.push_back(std::move(cupboard));

    v.push_back(withTarget("zs12", "bluePenBox", {{when("d2"), {propTo("bluePenBox", 4)}}}));

    View table = withThings("zs13", {"thing5"});
    // No latch: a second click sets the same flag and finds the table open already.
    table.buttons.push_back({.child = "teddyBearTbl",
                             .key = "openTeddyBearTbl",
                             .gate = {},
                             .then = {set("d17"), propTo("teddyBearTbl", 2)}});
    table.restore = {{when("d17"), {propTo("teddyBearTbl", 2)}}};
    v.push_back(std::move(table));

    v.push_back(withTarget("zs14", "door", {{when("d8"), {propTo("cupboard", 3)}}}));
    return v;
}

}  // namespace levels::level01
