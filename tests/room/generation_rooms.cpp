/*
 * Builds a small playable room for any generation profile, in two halves that must agree: a scene
 * as JSON text and the declaration the room is made from. Both halves take their member names from
 * the same Generation record, so a name changed there changes in both. The scene text defines a
 * symbol "escLevel" plus the level; registering a room ties a factory to that symbol, and the
 * factory builds the declaration only when the clip is created. A test therefore needs the scene
 * loaded and the class registered for the same level before it starts the room.
 */
#include "tests/room/generation_rooms.h"

#include <nlohmann/json.hpp>

#include "room/room.h"

namespace room::test {

using nlohmann::json;

std::vector<GenerationRoom> generationRooms() {
    // Tests may pick an entry by position (index 2 is level 3), so a new entry belongs at the end
    // unless they are changed too.
    return {{&G1, 1, "bg"},  {&G2, 2, "pg1"}, {&G3, 3, "pg1"}, {&G4, 4, "bg1"},
            {&G5, 5, "bg1"}, {&G5, 6, "bg1"}, {&G9, 9, "s1"},  {&G10, 10, "bg1"}};
}

std::string generationRoomProp(const GenerationRoom& room) {
    // Level 10 gives "G10Prop". The scene text uses this name both to place the clip and to define
    // its symbol, and a test registers its declaration under it.
    return "G" + std::to_string(room.level) + "Prop";
}

std::string describe(const GenerationRoom& room) {
    // The level is part of the text because G5 appears twice, for levels 5 and 6, and the
    // profile's name alone would not tell them apart.
    return std::string(room.gen->name) + "_level" + std::to_string(room.level);
}

namespace {

json rect(double w, double h) {
    return {{"shape", "rect"}, {"color", "#556677"}, {"width", w}, {"height", h}, {"origin", {0, 0}}};
}

// The two frame numbers are frames of the parent. In the room, frame 1 is the wall and frame 2 the
// close-up, so 2, 2 places a child in the close-up only and 1, 2 places it in both.
json place(const std::string& name, const std::string& symbol, int first, int last, double x, double y) {
    return {{"name", name}, {"symbol", symbol}, {"frames", {first, last}}, {"x", x}, {"y", y}};
}

// The symbols of the item carriers, for a generation that puts them on the root; none otherwise.
std::vector<std::string> carrierSymbols(const Generation& g) {
    std::vector<std::string> names;
    if (g.carrier == Carrier::OnRootAtSlot || g.carrier == Carrier::OnRootAtPointer)
        for (int n = 1; n <= kGenerationRoomItems; ++n)
            names.push_back(std::string(g.carrierPrefix) + std::to_string(n));
    return names;
}

}  // namespace

std::string generationRoomJson(const GenerationRoom& r) {
    const Generation& g = *r.gen;
    const std::string tag = "G" + std::to_string(r.level);
    json children = json::array();
    // The close-up's own children.
    for (int n = 1; n <= 3; ++n)
        children.push_back(place(g.thing.compose(n), tag + "Button", 2, 2, 100.0 + 120 * n, 300));
    children.push_back(place("target1", tag + "Button", 2, 2, 700, 300));
    children.push_back(place("target2", tag + "Button", 2, 2, 820, 300));
    children.push_back(place(std::string(g.backButton), tag + "Button", 2, 2, 20, 600));
    children.push_back(place("prop", generationRoomProp(r), 2, 2, 300, 420));
    // Room-wide children: blockers first, the bar and arrows above them, the input blocker on top.
    std::vector<std::string> hidden;
    for (auto n : g.hideAtFirstStart)
        if (!n.empty()) hidden.emplace_back(n);
    for (auto n : g.hideEveryStart)
        if (!n.empty()) hidden.emplace_back(n);
    if (!g.panelBlocker.empty()) hidden.emplace_back(g.panelBlocker);
    // The same name may come from more than one of the three sources. unique drops only
    // neighbouring repeats, so the sort has to come first; without the pair a blocker would be
    // placed twice.
    std::sort(hidden.begin(), hidden.end());
    hidden.erase(std::unique(hidden.begin(), hidden.end()), hidden.end());
    // The input blocker is left out here and placed last, so that it lies above everything else.
    for (const std::string& n : hidden)
        if (n != g.blocker) {
            // Stretched from the symbol's 60 by 60 to cover y 120 to 700. The bar ends at 20 + 80
            // = 100 and the arrows at 30 + 60 = 90, so both stay clear of it.
            json p = place(n, tag + "Cover", 1, 2, 0, 120);
            p["width"] = 1200;
            p["height"] = 580;
            children.push_back(p);
        }
    children.push_back(place(std::string(g.bar), tag + "Bar", 1, 2, 100, 20));
    // Each cover goes in after its arrow at the same place, so a visible cover lies on top of the
    // arrow.
    for (auto [arrow, cover, x] :
         {std::tuple{g.prevArrow, g.prevCover, 20.0}, std::tuple{g.nextArrow, g.nextCover, 700.0}}) {
        json a = place(std::string(arrow), tag + "Button", 1, 2, x, 30);
        // The alpha before the room's start. The arrow test expects 0.5 or 0.58 after the start of
        // levels 1 to 6, and this same 0.7 for levels 9 and 10.
        a["alpha"] = 0.7;
        children.push_back(a);
        children.push_back(place(std::string(cover), tag + "Cover", 1, 2, x, 30));
    }
    // Room-wide buttons that some generations show only on certain views.
    for (const ViewButtonRule& rule : g.viewButtons)
        if (!rule.button.empty() && rule.button != g.backButton)
            children.push_back(place(std::string(rule.button), tag + "Button", 1, 2, 900, 600));
    // At y 1500 the panels lie well below the 700 high stage.
    for (int p = 1; p <= kGenerationRoomPanels; ++p)
        children.push_back(
            place("panel" + std::to_string(p), tag + "Panel" + std::to_string(p), 1, 2, 0, 1500));
    // A generation without an input blocker has an empty name here and gets no such child. The
    // others start with it hidden, or it would cover the whole stage.
    if (!g.blocker.empty()) {
        json b = place(std::string(g.blocker), tag + "Cover", 1, 2, 0, 0);
        b["width"] = 1200;
        b["height"] = 700;
        b["visible"] = false;
        children.push_back(b);
    }
    json bar = json::array();
    // Slots 1 to 5 stand at x 10, 110, 210, 310 and 410, inside the 520 wide bar. Slot 6 starts
    // again at 1200, so the later slots are out of sight until something moves them.
    for (int k = 1; k <= 30; ++k)
        bar.push_back(place(g.slot.compose(k), tag + "Slot", 1, 1,
                            k <= 5 ? 10.0 + 100 * (k - 1) : 1200.0 + 100 * (k - 6), 10));
    // All items wait far off to the left; a picked up item is moved to its slot.
    for (int n = 1; n <= kGenerationRoomItems; ++n)
        bar.push_back(place(g.item.compose(n), tag + "Item", 1, 1, -2000, 10));
    json symbols = {
        {"escLevel" + std::to_string(r.level),
         {{"frames", 2},
          {"labels", {{r.wall, 1}, {"z1", 2}}},
          {"look", rect(1200, 700)},
          {"children", children}}},
        {tag + "Bar", {{"look", rect(520, 80)}, {"children", bar}}},
        {tag + "Slot", {{"look", rect(80, 60)}}},
        {tag + "Item", {{"look", rect(60, 50)}, {"frames", 2}, {"autoplay", false}}},
        {tag + "Button", {{"look", rect(60, 60)}}},
        {tag + "Cover", {{"look", rect(60, 60)}}},
    };
    json prop =
        json::array({place("btn", tag + "Button", 1, 6, 0, 0), place("key1", tag + "Button", 1, 6, 70, 0),
                     place("key2", tag + "Button", 1, 6, 140, 0)});
    // The tiles follow the keys at x 210, 280 and 350, and each starts on the frame of its own
    // number so that a test can tell them apart.
    for (int t = 1; t <= 3; ++t) {
        json tile = place("t" + std::to_string(t), tag + "Tile", 1, 6, 140.0 + 70 * t, 0);
        tile["start"] = t;
        prop.push_back(tile);
    }
    json text = place("code_txt", tag + "Text", 1, 6, 0, 70);
    prop.push_back(text);
    symbols[generationRoomProp(r)] = {
        {"frames", 6}, {"autoplay", false}, {"look", rect(500, 120)}, {"children", prop}};
    symbols[tag + "Tile"] = {{"frames", 3}, {"autoplay", false}, {"look", rect(60, 60)}};
    symbols[tag + "Text"] = {
        {"look", {{"shape", "none"}, {"width", 100}, {"height", 40}, {"textField", true}, {"text", ""}}}};
    for (int p = 1; p <= kGenerationRoomPanels; ++p) {
        // Panel 1 holds thing 6 and panel 3 holds thing 8, so these names never meet the
        // close-up's things 1 to 3.
        json inside = json::array({place("close", tag + "Button", 1, 1, 400, 20),
                                   place(g.thing.compose(5 + p), tag + "Button", 1, 1, 100, 100)});
        symbols[tag + "Panel" + std::to_string(p)] = {{"look", rect(500, 300)}, {"children", inside}};
    }
    for (const std::string& carrier : carrierSymbols(g)) symbols[carrier] = {{"look", rect(60, 50)}};
    return json{{"symbols", symbols}}.dump();
}

RoomSetup generationRoomSetup(const GenerationRoom& r) {
    const Generation& g = *r.gen;
    RoomSetup s;
    s.level = r.level;
    s.items = kGenerationRoomItems;
    s.flags = flagRange(g.takenPrefix, 1, kGenerationRoomItems);
    // Every flag the room touches has to be declared, since an undeclared name is reported. A
    // profile with no prefix for held flags gets none.
    if (!g.heldFlagPrefix.empty())
        for (auto& f : flagRange(g.heldFlagPrefix, 1, kGenerationRoomItems)) s.flags.push_back(f);
    s.flags.push_back({"used1"});
    s.flags.push_back({"stack5"});
    s.stackables = {{5, "stack5"}};
    // The wall has no hotspots, so tests enter "z1" through gotoView. "target2" has no rule of its
    // own here.
    s.views = {{.label = r.wall, .kind = ViewKind::Main},
               {.label = "z1",
                .parent = r.wall,
                .targets = {"target1", "target2"},
                .things = {g.thing.compose(1), g.thing.compose(2), g.thing.compose(3)}}};
    // The only rule: item 1 fits "target1" and any other item misses. Tests change it through
    // useRules.front(), so it should stay first.
    s.useRules = {{.item = 1, .target = "target1", .sets = "used1"}};
    if (r.level == 5) s.paging = &pagingB5;  // as level 5 departs from its generation
    return s;
}

void registerGenerationRoom(engine::SymbolRegistry& symbols, const GenerationRoom& r,
                            std::function<void(RoomSetup&)> adjust) {
    // Captured by value because the factory runs later, when the clip is created, and the caller's
    // objects may be gone by then. The declaration is built anew on each run, so `adjust` always
    // starts from the plain one.
    symbols.add("escLevel" + std::to_string(r.level), [r, adjust](const engine::ClipInit& init) {
        RoomSetup setup = generationRoomSetup(r);
        if (adjust) adjust(setup);
        return std::make_shared<Room>(init, *r.gen, std::move(setup));
    });
    // Plain clips here, though the game has a class under one of these names (level 9's "sobj10").
    for (const std::string& carrier : carrierSymbols(*r.gen)) symbols.add<engine::Clip>(carrier);
}

}  // namespace room::test
