/*
 * Runs lists of steps, written as data, against a room. The builder functions each wrap one step
 * in an Action; perform() takes the actions in order and picks the effect by the step's type, and
 * steps that hold further steps (conditions, delays, wired buttons) come back to perform() with
 * them. The context carries the room, the clip that runs the steps and a mark for when that clip
 * is gone. collect() walks the same lists without running them and gathers the names they use, so
 * the two walks have to agree on what each step refers to.
 */
#include "room/actions.h"

#include "room/overloaded.h"
#include "room/room.h"
#include "shell/room_host.h"

namespace room {

// Every flag in `all` must be set and every flag in `none` unset. An empty list asks nothing, so a
// condition with both lists empty holds at any time.
bool Condition::holds(const LevelFlags& flags) const {
    for (const auto& f : all)
        if (!flags.isSet(f)) return false;
    for (const auto& f : none)
        if (flags.isSet(f)) return false;
    return true;
}

// The inner braces make a list of one name, and the empty second list forbids nothing.
Condition when(std::string flag) { return {{std::move(flag)}, {}}; }
Condition when(std::initializer_list<std::string> all, std::initializer_list<std::string> none) {
    return {all, none};
}
Condition unless(std::string flag) { return {{}, {std::move(flag)}}; }

namespace {

using namespace steps;

// An empty path means the starting clip itself: the room, or the clip running the steps. The
// result of a path lookup can be null, so callers test it before use.
engine::Clip* resolve(Scope scope, const std::string& path, ActionContext& c) {
    engine::Clip& base = scope == Scope::Room ? static_cast<engine::Clip&>(c.room) : c.self;
    return path.empty() ? &base : base.require(path);
}

// Runs the steps `ms` from now on the room's own clock, with the clip that started them while it is
// still on the stage.
void performOnRoomLater(engine::Millis ms, const std::vector<Action>& then, ActionContext& c) {
    Room* room = &c.room;
    // Held weakly, so the wait does not keep the clip alive. When the context is already detached,
    // c.self is the room standing in for a lost clip; the empty pointer keeps the later run
    // detached too, where a pointer to the room would make it pass for the clip.
    std::weak_ptr<engine::Clip> self = c.detached ? std::weak_ptr<engine::Clip>{} : c.self.weak_from_this();
    room->after(ms, [room, self, then] {
        auto clip = self.lock();
        // A clip can still exist and yet be off the stage, so both are checked. `clip` stays
        // locked until perform() returns, so a step that removes it cannot leave the steps after
        // it with a dead reference.
        const bool here = clip && clip->onStage();
        // The context needs some clip to refer to, so the room fills the place, and the mark makes
        // performOne() skip the steps meant for the lost clip.
        ActionContext later{*room, here ? *clip : *room, !here};
        perform(then, later);
    });
}

// Gives the item's own clip for an empty path, and null when the inventory has no clip for the
// item.
engine::Clip* itemOrChild(int item, const std::string& path, ActionContext& c) {
    engine::Clip* clip = c.room.inventory().itemClip(item);
    return clip && !path.empty() ? clip->require(path) : clip;
}

// A step that addresses the clip which runs it does nothing once that clip has left the stage.
bool addressesSelf(const Action& a) {
    // Stop and FrameOfFlag carry no scope because they use c.self directly. Steps that hold
    // others, such as If and After, fall to the last case: they still run, and each inner step is
    // tested in its turn. A new step that touches c.self must be named here, since the catch-all
    // lets it compile without a case and it would then act on the room.
    return std::visit(Overloaded{
                          [](const GotoFrame& s) { return s.scope == Scope::Self; },
                          [](const Play& s) { return s.scope == Scope::Self; },
                          [](const Shown& s) { return s.scope == Scope::Self; },
                          [](const Alpha& s) { return s.scope == Scope::Self; },
                          [](const Stop&) { return true; },
                          [](const FrameOfFlag&) { return true; },
                          [](const auto&) { return false; },
                      },
                      a.step);
}

void performOne(const Action& a, ActionContext& c) {
    // Skips this one step; the rest of the list goes on. Without the test, a Stop in a detached
    // run would stop the room.
    if (c.detached && addressesSelf(a)) return;
    std::visit(Overloaded{
                   [&](const SetFlag& s) { c.room.setFlag(s.flag, s.value); },
                   [&](const AddTo& s) { c.room.setFlag(s.flag, c.room.flag(s.flag) + s.delta); },
                   [&](const CopyFlag& s) { c.room.setFlag(s.flag, c.room.flag(s.from)); },
                   [&](const ClearHeldFlags&) { c.room.clearHeldFlags(); },
                   [&](const GotoFrame& s) {
                       if (engine::Clip* t = resolve(s.scope, s.path, c)) t->gotoAndStop(s.frame);
                   },
                   [&](const Play& s) {
                       // Frame 0 means play without a jump first, which is what the play() builder
                       // passes; any other number goes to that frame and plays from there.
                       engine::Clip* t = resolve(s.scope, s.path, c);
                       if (!t) return;
                       if (s.frame == 0)
                           t->play();
                       else
                           t->gotoAndPlay(s.frame);
                   },
                   [&](const Stop&) { c.self.stop(); },
                   [&](const FrameOfFlag& s) {
                       // The flag's value is the frame number: a flag at 3 puts the clip on frame
                       // 3.
                       if (engine::Clip* t = c.self.require(s.path)) t->gotoAndStop(c.room.flag(s.flag));
                   },
                   [&](const Shown& s) {
                       if (engine::Clip* t = resolve(s.scope, s.path, c)) t->visible = s.shown;
                   },
                   [&](const Alpha& s) {
                       if (engine::Clip* t = resolve(s.scope, s.path, c)) t->alpha = s.alpha;
                   },
                   [&](const TakesPresses& s) {
                       if (engine::Clip* t = c.room.require(s.path)) t->mouseEnabled = s.takes;
                   },
                   [&](const Text& s) {
                       if (engine::Clip* t = c.room.require(s.path)) t->setText(s.text);
                   },
                   [&](const Blocker& s) { c.room.showBlocker(s.shown); },
                   [&](const Jump& s) { c.room.gotoView(s.label); },
                   [&](const CallHook& s) { c.room.callHook(s.name); },
                   [&](const CallOwn& s) { c.room.callMember(s.name, s.args); },
                   [&](const InterAd&) {
                       // A room without a host passes over this step.
                       if (shell::RoomHost* r = c.room.root()) r->interAdFun();
                   },
                   [&](const ItemFrame& s) {
                       if (engine::Clip* i = itemOrChild(s.item, s.path, c)) i->gotoAndStop(s.frame);
                   },
                   [&](const ItemShown& s) {
                       if (engine::Clip* i = itemOrChild(s.item, s.path, c)) i->visible = s.shown;
                   },
                   [&](const ItemCounter& s) {
                       // Copies the value once: with the counter at 3 the text becomes "3", and a
                       // later change of the counter needs this step again to show.
                       if (engine::Clip* i = c.room.inventory().itemClip(s.item))
                           if (engine::Clip* text = i->find(s.path))
                               text->setText(std::to_string(c.room.flag(s.counter)));
                   },
                   [&](const ItemAlpha& s) {
                       if (engine::Clip* i = c.room.inventory().itemClip(s.item)) i->alpha = s.alpha;
                   },
                   [&](const ItemGlowOff& s) {
                       if (engine::Clip* i = c.room.inventory().itemClip(s.item)) i->glow.reset();
                   },
                   [&](const RemoveItem& s) { c.room.consumeItem(s.item); },
                   [&](const EmptySlot& s) { c.room.emptySlot(s.item); },
                   [&](const TakeItem& s) {
                       // When the item cannot be stored nothing is taken, but the list still goes
                       // on, so later steps must not count on having it. StoreItem below makes no
                       // such test.
                       if (c.room.canStore(s.item)) c.room.takeItem(s.item);
                   },
                   [&](const StoreItem& s) {
                       c.room.storeItem(s.item);
                       // Comes after storing, so that the new item is in place when the inventory
                       // is compacted.
                       c.room.compactInventory();
                   },
                   [&](const After& s) {
                       // A detached context has to take this way even without `onRoom`: its c.self
                       // is the room, and the branch below would build the later context without
                       // the detached mark, turning steps for the lost clip on the room.
                       if (s.onRoom || c.detached) {
                           performOnRoomLater(s.ms, s.then, c);
                           return;
                       }
                       // Owned by the clip that runs it: a view's clip that is gone by then does nothing.
                       Room* room = &c.room;
                       engine::Clip* self = &c.self;
                       // `then` is copied because the callback outlives this call and must not
                       // lean on the list the step came from.
                       c.self.after(s.ms, [room, self, then = s.then] {
                           // Built anew when the time comes, since `c` belongs to a caller that
                           // has returned by then.
                           ActionContext later{*room, *self};
                           perform(then, later);
                       });
                   },
                   [&](const If& s) { perform(s.when.holds(c.room.flags()) ? s.then : s.otherwise, c); },
                   [&](const IfFrame& s) {
                       // The path starts at the room, not at the running clip. Both ends count:
                       // with first 2 and last 4, frames 2, 3 and 4 pass. A clip that is not found
                       // takes the `otherwise` steps.
                       const engine::Clip* t = c.room.require(s.path);
                       const bool at = t && t->currentFrame() >= s.first && t->currentFrame() <= s.last;
                       perform(at ? s.then : s.otherwise, c);
                   },
                   [&](const IfView& s) {
                       // Has no other branch: in a different view the step does nothing.
                       if (c.room.currentView() == s.label) perform(s.then, c);
                   },
                   [&](const PanelOut& s) { c.room.sendPanelOut(s.item); },
                   [&](const WireButton& s) {
                       engine::Clip* button = c.room.require(s.path);
                       if (!button) return;
                       button->handCursor = true;
                       Room* room = &c.room;
                       // The steps are stored with the button and run at the press, so conditions
                       // among them see the flags of that moment, not those at wiring.
                       button->on(room->generation().press.forViewButtons(), s.key, [room, then = s.then] {
                           // The room is passed as the running clip too, so a step in `then`
                           // without a room scope addresses the room and not the button. Steps
                           // meant for the button must name it by its path from the room.
                           ActionContext context{*room, *room};
                           perform(then, context);
                       });
                   },
                   [&](const WireTarget& s) {
                       if (engine::Clip* target = c.room.require(s.path)) c.room.wireTarget(*target);
                   },
                   [&](const StopSounds&) { c.room.stopAllSounds(); },
                   [&](const Walkthrough&) {
                       // The level is read from the room at this moment, so the step carries no
                       // number.
                       if (shell::RoomHost* r = c.room.root()) r->openWalkthrough(c.room.level());
                   },
               },
               a.step);
}

// A path is recorded with its scope, because the same path can lead to different clips from the
// room and from the running clip. With no path the step concerns the starting clip, and its frame
// is recorded instead: toFrame(5) adds frame 5, childTo("door", 5) adds only the path. Frame 0
// stands for no frame, as Shown and Alpha pass it and as play() does.
void addPath(Scope scope, const std::string& path, int frame, NameUse& use) {
    if (!path.empty())
        use.paths.insert({scope, path});
    else if (frame > 0)
        use.selfFrames.insert(frame);
}

Action shown(Scope scope, std::string path, bool visible) { return {Shown{scope, std::move(path), visible}}; }

}  // namespace

Action set(std::string flag, int value) { return {SetFlag{std::move(flag), value}}; }
// Clearing has no step of its own; it stores 0.
Action clear(std::string flag) { return set(std::move(flag), 0); }
// The sum is made when the step runs, from the flag's value then; a negative delta counts down.
Action addTo(std::string counter, int delta) { return {AddTo{std::move(counter), delta}}; }
Action setFromFlag(std::string flag, std::string from) {
    return {CopyFlag{std::move(flag), std::move(from)}};
}
Action clearHeldFlags() { return {ClearHeldFlags{}}; }
// The empty path makes this the running clip itself, so the step is skipped once that clip has
// left the stage.
Action toFrame(int frame) { return {GotoFrame{Scope::Self, {}, frame}}; }
Action playFrom(int frame) { return {Play{Scope::Self, {}, frame}}; }
Action stop() { return {Stop{}}; }
Action play() { return {Play{Scope::Self, {}, 0}}; }
Action childTo(std::string path, int frame) { return {GotoFrame{Scope::Self, std::move(path), frame}}; }
Action childToFlag(std::string path, std::string flag) {
    return {FrameOfFlag{std::move(path), std::move(flag)}};
}
// Looked up from the room, so unlike childTo() this still works after the clip that started the
// steps has gone.
Action propTo(std::string path, int frame) { return {GotoFrame{Scope::Room, std::move(path), frame}}; }
Action propPlay(std::string path, int frame) { return {Play{Scope::Room, std::move(path), frame}}; }
Action show(std::string path) { return shown(Scope::Self, std::move(path), true); }
Action hide(std::string path) { return shown(Scope::Self, std::move(path), false); }
Action showInRoom(std::string path) { return shown(Scope::Room, std::move(path), true); }
Action hideInRoom(std::string path) { return shown(Scope::Room, std::move(path), false); }
Action showBlocker() { return {Blocker{true}}; }
Action hideBlocker() { return {Blocker{false}}; }
Action jump(std::string label) { return {Jump{std::move(label)}}; }
Action hook(std::string name) { return {CallHook{std::move(name)}}; }
Action own(std::string name, std::vector<int> args) { return {CallOwn{std::move(name), std::move(args)}}; }
Action interAd() { return {InterAd{}}; }
Action alphaTo(std::string path, double alpha) { return {Alpha{Scope::Self, std::move(path), alpha}}; }
Action propAlpha(std::string path, double alpha) { return {Alpha{Scope::Room, std::move(path), alpha}}; }
Action propTakesPresses(std::string path, bool takes) { return {TakesPresses{std::move(path), takes}}; }
Action propText(std::string path, std::string text) { return {Text{std::move(path), std::move(text)}}; }
// Shares its step with itemChildTo(); the empty path selects the item's own clip.
Action itemTo(int item, int frame) { return {ItemFrame{item, frame, {}}}; }
Action itemChildTo(int item, std::string path, int frame) {
    return {ItemFrame{item, frame, std::move(path)}};
}
Action showInItem(int item, std::string path) { return {ItemShown{item, true, std::move(path)}}; }
Action hideInItem(int item, std::string path) { return {ItemShown{item, false, std::move(path)}}; }
Action itemAlpha(int item, double alpha) { return {ItemAlpha{item, alpha}}; }
Action itemShowsCounter(int item, std::string path, std::string counter) {
    return {ItemCounter{item, std::move(path), std::move(counter)}};
}
Action takeItem(int item) { return {TakeItem{item}}; }
Action storeItem(int item) { return {StoreItem{item}}; }
Action itemGlowOff(int item) { return {ItemGlowOff{item}}; }
// `then` is not run with the list that holds this step but kept for the press.
Action wireButton(std::string path, std::string key, std::vector<Action> then) {
    return {WireButton{std::move(path), std::move(key), std::move(then)}};
}
Action showItem(int item) { return {ItemShown{item, true, {}}}; }
Action hideItem(int item) { return {ItemShown{item, false, {}}}; }
Action removeItem(int item) { return {RemoveItem{item}}; }
Action emptySlot(int item) { return {EmptySlot{item}}; }
// The wait belongs to the running clip and is lost with it. afterOnRoom() below waits on the room
// instead: its steps run even if the clip has gone, less those that address the clip.
Action after(engine::Millis ms, std::vector<Action> then) { return {After{ms, std::move(then), false}}; }
Action afterOnRoom(engine::Millis ms, std::vector<Action> then) { return {After{ms, std::move(then), true}}; }
Action onlyIf(Condition when, std::vector<Action> then, std::vector<Action> otherwise) {
    return {If{std::move(when), std::move(then), std::move(otherwise)}};
}
Action onlyAtFrame(std::string path, int frame, std::vector<Action> then, std::vector<Action> otherwise) {
    // One frame is a range with equal ends: frame 3 becomes 3 to 3.
    return onlyAtFrames(std::move(path), frame, frame, std::move(then), std::move(otherwise));
}
Action onlyAtFrames(std::string path, int first, int last, std::vector<Action> then,
                    std::vector<Action> otherwise) {
    return {IfFrame{std::move(path), first, last, std::move(then), std::move(otherwise)}};
}
Action onlyInView(std::string label, std::vector<Action> then) {
    return {IfView{std::move(label), std::move(then)}};
}
Action panelOut(int item) { return {PanelOut{item}}; }
Action wireUseTarget(std::string path) { return {WireTarget{std::move(path)}}; }
Action stopSounds() { return {StopSounds{}}; }
Action openWalkthrough() { return {Walkthrough{}}; }

// Each step sees what the ones before it changed. A delay does not hold up the list: in after(500,
// {a}) followed by b, b runs at once and a when the wait is over.
void perform(const std::vector<Action>& actions, ActionContext& context) {
    for (const Action& a : actions) performOne(a, context);
}

// Each condition is tested when its turn comes, not all beforehand, and a rule that runs does not
// end the pass. If the first rule sets flag b, a second rule that asks for b runs in the same
// pass, so the order of the rules matters.
void perform(const std::vector<Rule>& rules, ActionContext& context) {
    for (const Rule& r : rules)
        if (r.when.holds(context.room.flags())) perform(r.then, context);
}

// Flags that must be unset are names in use just as much as those that must be set.
void collect(const Condition& condition, NameUse& use) {
    use.flags.insert(condition.all.begin(), condition.all.end());
    use.flags.insert(condition.none.begin(), condition.none.end());
}

// Keep this in step with performOne(): a name that a step uses there should be gathered here from
// the same starting clip. There is no catch-all case, so a new step type does not compile until it
// is given one.
void collect(const std::vector<Action>& actions, NameUse& use) {
    for (const Action& a : actions)
        std::visit(Overloaded{
                       [&](const SetFlag& s) { use.flags.insert(s.flag); },
                       [&](const AddTo& s) { use.flags.insert(s.flag); },
                       [&](const CopyFlag& s) {
                           // Both the flag written and the flag read.
                           use.flags.insert({s.flag, s.from});
                       },
                       [&](const ClearHeldFlags&) {},
                       [&](const GotoFrame& s) { addPath(s.scope, s.path, s.frame, use); },
                       [&](const Play& s) { addPath(s.scope, s.path, s.frame, use); },
                       [&](const Stop&) {},
                       [&](const FrameOfFlag& s) {
                           // Recorded from the running clip even when empty, as performOne() looks
                           // the path up without resolve().
                           use.paths.insert({Scope::Self, s.path});
                           use.flags.insert(s.flag);
                       },
                       [&](const Shown& s) { addPath(s.scope, s.path, 0, use); },
                       [&](const Alpha& s) { addPath(s.scope, s.path, 0, use); },
                       [&](const TakesPresses& s) {
                           // Room scope, because performOne() looks this path up from the room;
                           // the same goes for the other steps below that name Scope::Room.
                           use.paths.insert({Scope::Room, s.path});
                       },
                       [&](const Text& s) {
                           use.paths.insert({Scope::Room, s.path});
                       },
                       [&](const Blocker&) {},
                       [&](const Jump& s) { use.labels.insert(s.label); },
                       [&](const CallHook& s) { use.hooks.insert(s.name); },
                       [&](const CallOwn& s) { use.ownHooks.insert(s.name); },
                       [&](const InterAd&) {},
                       [&](const ItemFrame& s) { use.items.insert(s.item); },
                       [&](const ItemShown& s) { use.items.insert(s.item); },
                       [&](const ItemCounter& s) {
                           // The path inside the item is not gathered, here or for the other item
                           // steps; only the item's number and the counter are.
                           use.items.insert(s.item);
                           use.flags.insert(s.counter);
                       },
                       [&](const ItemAlpha& s) { use.items.insert(s.item); },
                       [&](const ItemGlowOff& s) { use.items.insert(s.item); },
                       [&](const RemoveItem& s) { use.items.insert(s.item); },
                       [&](const EmptySlot& s) { use.items.insert(s.item); },
                       [&](const TakeItem& s) { use.items.insert(s.item); },
                       [&](const StoreItem& s) { use.items.insert(s.item); },
                       [&](const After& s) { collect(s.then, use); },
                       [&](const If& s) {
                           // Both branches are gathered, since the flags that choose between them
                           // are known only at run time.
                           collect(s.when, use);
                           collect(s.then, use);
                           collect(s.otherwise, use);
                       },
                       [&](const IfFrame& s) {
                           // The clip whose frame is tested counts as used, though the step
                           // changes nothing on it; the frame range itself is not kept.
                           use.paths.insert({Scope::Room, s.path});
                           collect(s.then, use);
                           collect(s.otherwise, use);
                       },
                       [&](const IfView& s) {
                           use.labels.insert(s.label);
                           collect(s.then, use);
                       },
                       [&](const PanelOut& s) { use.items.insert(s.item); },
                       [&](const WireButton& s) {
                           use.paths.insert({Scope::Room, s.path});
                           // Steps that wait for a press are gathered along with those that run at
                           // once, as are those behind a delay.
                           collect(s.then, use);
                       },
                       [&](const WireTarget& s) {
                           use.paths.insert({Scope::Room, s.path});
                       },
                       [&](const StopSounds&) {},
                       [&](const Walkthrough&) {},
                   },
                   a.step);
}

void collect(const std::vector<Rule>& rules, NameUse& use) {
    for (const Rule& r : rules) {
        // A rule's steps are gathered whether or not its condition would hold now.
        collect(r.when, use);
        collect(r.then, use);
    }
}

}  // namespace room
