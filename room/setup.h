// The declaration of one room, as its level writes it down: views with their hotspot tables, wiring and
// restore rules, flags, use rules, panels, release hooks and stackable items. The framework (Room) turns
// it into behaviour under the room's generation profile.
//
// A level's room is its declaration, registered by one room::LevelEntry (room/level_entry.h) in its
// folder's level.cpp; its scene clips are room::NamedProp tables, and room::checkNames holds both against
// the scene data in a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events.h"
#include "room/actions.h"
#include "room/level_flags.h"

namespace room {

enum class ViewKind { Main, Zoom };

// Where a hotspot leads: the first alternative whose condition holds, else `label`.
struct Route {
    struct Alternative {
        Condition when{};
        std::string label{};
    };
    Route(const char* l) : label(l) {}
    Route(std::string l) : label(std::move(l)) {}
    Route(std::vector<Alternative> alts, std::string otherwise)
        : label(std::move(otherwise)), alternatives(std::move(alts)) {}

    std::string label{};
    std::vector<Alternative> alternatives{};
};

// Hotspots named prefix + n; hotspot n opens routes[n - 1]. Every table row of this file that wires a
// control may name the event it reacts to (`press`); none: the generation's for that kind of control.
struct HotspotTable {
    std::string prefix = "hit";
    std::string key = "hitfun";
    std::vector<Route> routes{};
    std::optional<engine::Event> press{};
};

// A child the view wires (a use target or a thing), optionally only while a condition holds.
struct Wire {
    Wire(const char* c) : child(c) {}
    Wire(std::string c, Condition w = {}, std::optional<engine::Event> p = {})
        : child(std::move(c)), when(std::move(w)), press(p) {}
    std::string child{};
    Condition when{};
    std::optional<engine::Event> press{};
};

// A child whose press always opens the same view.
struct FixedJump {
    std::string child{};
    std::string label{};
    std::string key{};
    std::optional<engine::Event> press{};
};

// Any other pressable child of a view: its press runs the steps while the gate holds. It is wired only
// when `when` holds at the view's entry.
struct Button {
    std::string child{};
    std::string key{};
    Condition gate{};
    std::vector<Action> then{};
    Condition when{};
    std::optional<engine::Event> press{};
};

struct View {
    std::string label{};
    ViewKind kind = ViewKind::Zoom;
    std::string parent{};  // close-ups: where back leads
    std::vector<HotspotTable> hotspots{};
    std::vector<Wire> targets{};
    std::vector<Wire> things{};
    std::vector<FixedJump> jumps{};
    std::vector<Button> buttons{};
    std::vector<Rule> restore{};  // in order: a later line wins
};

// A prop of the room (a dotted path) standing on a given frame.
struct PropFrame {
    std::string path{};
    int frame{};
};

struct UseRule {
    int item{};
    std::string target{};  // the pressed child's instance name
    Condition needs{};
    std::string view{};               // empty: any view
    std::optional<bool> panelOpen{};  // must a panel be open (or closed)
    std::optional<PropFrame> propAt{};
    std::string sets{};  // its use flag
    std::vector<Action> effects{};
    bool hideTarget = true;
    std::vector<std::string> hooks{};  // called after the effects, before the item is consumed
    std::vector<int> alsoConsume{};
    // The item stays in the bar after the rule (a lace threaded, a battery tried, a bell rung): nothing
    // of the held item is consumed; `alsoConsume` still is.
    bool keepsItem = false;
    // Clears every glow as it fires, in rooms whose target press leaves the glows alone.
    bool clearsHighlights = false;
};

// An item that opens an inspection panel when selected. A container item leaves the bar at the close
// once its content is gone (`content` taken, or `emptiedWhen`), once (`latch`, else while it holds a
// slot); until then, and for an ordinary panel item, the close shows the item in the bar again, as long
// as it still holds a slot there.
//
// By default a room has one panel open at a time. A panel with an `openFlag` of its own opens whenever
// that flag is clear, over others too: the opening sets it and the flags the panel `blocks` (other
// panels' open flags), the close clears them; the panel blocker and the root's ophide stay up while any
// panel is open.
struct Panel {
    int item{};
    std::string panel{};
    std::string close{};
    std::string closeKey{};  // empty: the generation's
    int content = 0;         // the item inside a container: its taken flag empties the container
    std::string latch{};
    std::vector<Rule> onClose{};
    Condition emptiedWhen{};            // a container's content as a condition (several things, a lace)
    std::string openFlag{};             // empty: the room's one panel at a time
    std::vector<std::string> blocks{};  // set at the opening, cleared at the close
    std::vector<Action> onOpen{};       // after the panel has started to come in
};

// A releaseItem hook (freefun1 ...) or any other room member that widgets and clips call by name: once
// `needs` holds and its latch is clear, it sets the latch, removes `item` from the bar, calls the root's
// interAdFun and runs its steps.
struct Hook {
    std::string name{};
    Condition needs{};
    std::string latch{};
    int item = 0;
    bool interAd = false;
    std::vector<Action> then{};
};

// A stackable item gathers several things in one slot, counted by the room's `counter`. Where its things
// have a pick-up of their own (`key`, level 4's buttons and batteries), each thing N sets takenPrefix + N
// and raises the counter, `full` is set when the counter reaches `fullAt`, and `then` runs before the item
// is stored; any number names a thing of the stack whose taken flag the room declares.
struct Stackable {
    int item{};
    std::string counter{};
    std::string key{};
    std::string takenPrefix{};
    int fullAt = 0;
    std::string full{};
    std::vector<Rule> then{};
};

// Steps that one item's pick-up takes of its own, after its taken flag is set and before it is stored.
struct PickupSteps {
    int item{};
    std::vector<Action> then{};
};

struct RoomSetup {
    int level = 0;
    int items = 0;
    std::vector<FlagDecl> flags{};
    std::vector<View> views{};
    // The views whose every entry runs the level's start (after the generation's delay); empty: the
    // first main view.
    std::vector<std::string> startViews{};
    std::vector<UseRule> useRules{};
    std::vector<Panel> panels{};
    std::vector<Hook> hooks{};
    std::vector<Stackable> stackables{};
    std::vector<std::string> hideAtFirstStart{};
    std::vector<std::string> hideEveryStart{};
    std::vector<Rule> everyStart{};          // after the generation's own start steps
    std::vector<Rule> onPickup{};            // after the taken flag is set, before the item is stored
    std::vector<PickupSteps> pickupSteps{};  // after onPickup
    std::vector<Rule> onSelect{};            // after every selection
    // Items whose pick-up stores them without the gap closing (and its arrow rules) that follows the
    // others' (level 9's items 3, 6, 13 and 14).
    std::vector<int> storedWithoutCompaction{};
};

}  // namespace room
