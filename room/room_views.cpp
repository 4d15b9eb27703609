// Views and navigation: what every view's entry does, hotspots, fixed jumps, the back button and stack.
#include <algorithm>

#include "engine/runtime.h"
#include "room/room.h"

namespace room {

// currentView_ changes first because rule matching, prop updates after a use and goBack read it.
// Then come the wiring, the declared prop states, the targets already used up, the view's own
// restore steps and viewEntered, so a later stage can override an earlier one.
void Room::enterView(const View& view) {
    currentView_ = view.label;
    stop();
    if (!barReady_) setUpBar();
    const bool starts = view.kind == ViewKind::Main && isStartView(view.label);
    if (view.kind == ViewKind::Main) {
        if (starts) {
            // A press in the same instant as the entry may start a sequence under the blocker before
            // the delayed start comes; what the entry itself raised, the start takes down.
            if (gen_.startDelay)
                after(*gen_.startDelay, [this] { startLevel(blockerRaises_ != blockerRaisesAtEntry_); });
            else
                startLevel();
        }
    } else {
        // goBack takes its destination from here: entering a view whose parent is "a" pushes "a",
        // and the back button pops it and goes there.
        if (gen_.back == BackKind::Stack) backArray_.push_back(view.parent);
        wireBack();
    }
    wireArrows();
    applyViewButtons(view.label);
    for (const HotspotTable& t : view.hotspots) wireHotspots(t);
    wireView(view);
    applyPropStates(view);
    hideUsedTargets(view);
    ActionContext context{*this, *this};
    perform(view.restore, context);
    viewEntered(view);
    // Taken after the entry's own steps, so their raises do not count as a sequence under way. If
    // the first entry raises the blocker once, both counters stand at 1; a press that raises it
    // again makes 2 against 1, and the delayed start leaves it up.
    if (starts) blockerRaisesAtEntry_ = blockerRaises_;
}

namespace {

bool reads(const std::vector<Rule>& rules, const std::string& flag) {
    for (const Rule& r : rules) {
        const auto& all = r.when.all;
        const auto& none = r.when.none;
        if (std::find(all.begin(), all.end(), flag) != all.end() ||
            std::find(none.begin(), none.end(), flag) != none.end())
            return true;
    }
    return false;
}

// Only the first part of a path is compared, so an effect on "door.knob" counts as moving the prop
// "door".
bool moves(const std::vector<Action>& effects, const std::string& prop) {
    NameUse use;
    collect(effects, use);
    for (const auto& [scope, path] : use.paths)
        if (path.substr(0, path.find('.')) == prop) return true;
    return false;
}

}  // namespace

void Room::applyPropStates(const View& view, const std::string* flag, const std::vector<Action>* effects) {
    // The view must be one of the room's indexed views, as the result of the lookup is used
    // without a test.
    const std::set<std::string>& own = restoredProps_[viewIndex_.find(view.label)->second];
    ActionContext context{*this, *this};
    for (const PropState& p : setup_.props) {
        if (!child(p.prop) || own.contains(p.prop)) continue;
        if (flag && !reads(p.rules, *flag)) continue;
        if (effects && moves(*effects, p.prop)) continue;
        perform(p.rules, context);
    }
}

void Room::hideUsedTargets(const View& view) {
    for (const UseRule& r : setup_.useRules) {
        // A rule's flag is the lasting trace of its use, so only rules that set one can have their
        // target hidden again at a later entry.
        if (r.sets.empty() || !r.hideTarget || (!r.view.empty() && r.view != view.label)) continue;
        if (!isSet(r.sets)) continue;
        if (engine::Clip* target = child(r.target)) target->visible = false;
    }
}

bool Room::isStartView(const std::string& label) const {
    return std::find(startViews_.begin(), startViews_.end(), label) != startViews_.end();
}

void Room::wireArrows() {
    if (engine::Clip* next = require(gen_.nextArrow)) {
        next->handCursor = true;
        next->on(gen_.press.paging, std::string(gen_.pageNextKey), [this] { pageNext(); });
    }
    if (engine::Clip* prev = require(gen_.prevArrow)) {
        prev->handCursor = true;
        prev->on(gen_.press.paging, std::string(gen_.pagePrevKey), [this] { pagePrev(); });
    }
}

void Room::wireBack() {
    engine::Clip* back = require(gen_.backButton);
    if (!back) return;
    back->handCursor = true;
    back->on(gen_.press.forBack(), std::string(gen_.backKey), [this] { goBack(); });
}

void Room::applyViewButtons(const std::string& label) {
    if (!departs(setup_.viewButtons, gen_.updatesViewButtons)) return;
    for (const ViewButtonRule& rule : gen_.viewButtons) {
        if (rule.button.empty()) continue;
        engine::Clip* button = find(rule.button);
        if (!button) continue;  // a view may not hold it at all
        bool listed = false;
        for (std::string_view l : rule.labels) listed = listed || (!l.empty() && l == label);
        // With shownThere true the button shows in the listed views only; with false it shows
        // everywhere but there, as an unlisted view gives false == false.
        button->visible = listed == rule.shownThere;
    }
}

void Room::wireHotspots(const HotspotTable& table) {
    for (std::size_t i = 0; i < table.routes.size(); ++i) {
        // Clips are numbered from 1 and routes from 0, so routes[0] belongs to the prefix followed
        // by 1. The handler keeps the route's address, so the table must live as long as the
        // handler.
        engine::Clip* hotspot = require(table.prefix + std::to_string(i + 1));
        if (!hotspot) continue;
        hotspot->handCursor = true;
        const Route* route = &table.routes[i];
        hotspot->on(table.press.value_or(gen_.press.forHotspots()), table.key,
                    [this, route] { openHotspot(*route); });
    }
}

// The conditions are read at the press, so a flag set since the entry counts. The first
// alternative that holds wins; with none, the route's own label is used.
void Room::openHotspot(const Route& route) {
    for (const Route::Alternative& alt : route.alternatives)
        if (alt.when.holds(flags_)) {
            gotoView(alt.label);
            return;
        }
    gotoView(route.label);
}

// The when conditions are read at the entry: a flag that changes while the view is shown wires
// nothing new until the view is entered again.
void Room::wireView(const View& view) {
    for (const Wire& w : view.targets)
        if (w.when.holds(flags_))
            if (engine::Clip* target = require(w.child)) wireTarget(*target, w.press);
    for (const Wire& w : view.things)
        if (w.when.holds(flags_))
            if (engine::Clip* thing = require(w.child)) wireThing(*thing, true, w.press);
    for (const FixedJump& j : view.jumps) {
        if (engine::Clip* c = require(j.child)) {
            c->handCursor = true;
            c->on(j.press.value_or(gen_.press.forJumps()), j.key,
                  [this, label = j.label] { gotoView(label); });
        }
    }
    for (const Button& b : view.buttons) {
        if (!b.when.holds(flags_)) continue;
        if (engine::Clip* c = require(b.child)) {
            c->handCursor = true;
            c->on(b.press.value_or(gen_.press.forViewButtons()), b.key, [this, button = &b] {
                // Unlike when, the gate is read at each press, so the button can start or stop
                // working while the view stays.
                if (!button->gate.holds(flags_)) return;
                ActionContext context{*this, *this};
                perform(button->then, context);
            });
        }
    }
}

// Rules match on the target's name, so the handler passes currentTarget, the clip it was put on,
// rather than a child under the pointer.
void Room::wireTarget(engine::Clip& target, std::optional<engine::Event> press) {
    target.handCursor = true;
    target.on(press.value_or(gen_.press.target),
              gen_.useKey.empty() ? "useHeldItem" : std::string(gen_.useKey),
              [this](engine::InputEvent& e) { useHeldItem(*e.currentTarget); });
}

void Room::wireThing(engine::Clip& thing, bool hideTaken, std::optional<engine::Event> press,
                     std::string_view pickup) {
    const Stackable* stack = pickup.empty() ? nullptr : stackPickup(pickup);
    auto n = stack ? stack->thingNumber(gen_.thing, thing.name()) : gen_.thing.parse(thing.name());
    if (!n) {
        runtime().diagnostics().error(symbol().name + ": '" + thing.path() + "' is not named like a thing");
        return;
    }
    thing.handCursor = true;
    std::string taken = std::string(gen_.takenPrefix) + std::to_string(*n);
    const engine::Event event = press.value_or(gen_.press.pickup);
    if (pickup.empty()) {
        // The room is looked up at the press: a thing on the root (an item carrier) may outlive this room.
        thing.on(event, gen_.pickupKey.key(*n), [](engine::InputEvent& e) {
            if (Room* r = roomOf(*e.currentTarget)) r->pickUpItem(*e.currentTarget);
        });
    } else {
        if (!stack) {
            runtime().diagnostics().error(symbol().name + ": no pick-up '" + std::string(pickup) + "'");
            return;
        }
        // A stack's things have taken flags under its own prefix, so the name made above from the
        // profile's prefix is replaced before the test below.
        taken = stack->takenPrefix + std::to_string(*n);
        thing.on(event, stack->key,
                 [this, stack](engine::InputEvent& e) { pickUpStacked(*stack, *e.currentTarget); });
    }
    if (hideTaken && isSet(taken)) thing.visible = false;
}

void Room::goBack() {
    if (gen_.backPressSetsAlpha)
        if (engine::Clip* back = find(gen_.backButton)) back->alpha = 1;
    if (gen_.back == BackKind::Stack) {
        if (backArray_.empty()) return;
        // Copied and popped before the move, because entering a view that is not a main one pushes
        // that view's parent, and a later pop would remove the wrong entry.
        std::string label = backArray_.back();
        backArray_.pop_back();
        gotoView(label);
        return;
    }
    // Without a stack, back leads to the declared parent and only from a zoom view; elsewhere the
    // press moves nowhere.
    auto it = viewIndex_.find(currentView_);
    if (it != viewIndex_.end() && setup_.views[it->second].kind == ViewKind::Zoom)
        gotoView(setup_.views[it->second].parent);
}

}  // namespace room
