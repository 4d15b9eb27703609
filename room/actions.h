// The vocabulary of room tables: conditions on flags, and the small steps (set a flag, send a prop to a
// frame, hide a child, jump to a view ...) that views, use rules, panels, hooks and scene clips perform.
// They are data, so a table can be checked against the declared flags and the scene data.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/clip.h"
#include "room/level_flags.h"

namespace room {

class Room;

// All of `all` set and none of `none`; an empty condition always holds.
struct Condition {
    std::vector<std::string> all{};
    std::vector<std::string> none{};

    bool holds(const LevelFlags& flags) const;
    bool empty() const { return all.empty() && none.empty(); }
};

Condition when(std::string flag);
Condition when(std::initializer_list<std::string> all, std::initializer_list<std::string> none = {});
Condition unless(std::string flag);

// Where a path of an action is looked up: below the clip that runs it, or below the room.
enum class Scope { Self, Room };

// What a table names, for checking it against the declarations and the scene data.
struct NameUse {
    std::set<std::string> flags{};
    std::set<std::string> labels{};
    std::set<std::string> hooks{};
    std::set<std::string> ownHooks{};
    std::set<std::pair<Scope, std::string>> paths{};
    std::set<int> items{};
    std::set<int> selfFrames{};  // frames the clip sends itself to
};

struct ActionContext {
    Room& room;
    engine::Clip& self;  // the room itself for views, rules, panels and hooks
    // The clip that started the steps has left the stage (a delay of the room outlived it): steps that
    // address the clip itself do nothing; self is the room.
    bool detached = false;
};

struct Action;

// The kinds of step, one struct each; a table builds them with the factories below. Every kind is
// performed and checked by a visitor that must name it, so a new kind cannot be forgotten by either.
namespace steps {
// A path is looked up below the clip that runs the step (Scope::Self) or below the room; an empty path
// is the clip itself.
struct SetFlag {
    std::string flag{};
    int value = 1;
};
struct AddTo {  // a counter flag
    std::string flag{};
    int delta{};
};
struct CopyFlag {  // the value another flag holds
    std::string flag{};
    std::string from{};
};
struct ClearHeldFlags {};
struct GotoFrame {  // stopped there
    Scope scope{};
    std::string path{};
    int frame{};
};
struct Play {  // frame 0: on from where it is
    Scope scope{};
    std::string path{};
    int frame{};
};
struct Stop {};       // the clip itself
struct FrameOfFlag {  // a child of the clip, stopped at the frame a flag holds
    std::string path{};
    std::string flag{};
};
struct Shown {
    Scope scope{};
    std::string path{};
    bool shown{};
};
struct Alpha {
    Scope scope{};
    std::string path{};
    double alpha{};
};
struct TakesPresses {  // a prop of the room: whether a press stops at it or reaches what lies below
    std::string path{};
    bool takes{};
};
struct Text {  // a prop of the room's text field
    std::string path{};
    std::string text{};
};
struct Blocker {  // the room's InputBlocker
    bool shown{};
};
struct Jump {
    std::string label{};
};
struct CallHook {
    std::string name{};
};
struct CallOwn {  // a member of the room's own class (RoomSetup::ownHooks), with the step's numbers
    std::string name{};
    std::vector<int> args{};
};
struct InterAd {};
struct ItemFrame {  // the item's clip in the bar, or a child of it
    int item{};
    int frame{};
    std::string path{};
};
struct ItemShown {
    int item{};
    bool shown{};
    std::string path{};
};
struct ItemCounter {  // a text child of the item's clip, where its frame holds one, shows the counter
    int item{};
    std::string path{};
    std::string counter{};
};
struct ItemAlpha {
    int item{};
    double alpha{};
};
struct ItemGlowOff {
    int item{};
};
struct RemoveItem {  // consumeItem
    int item{};
};
struct EmptySlot {
    int item{};
};
struct TakeItem {
    int item{};
};
struct StoreItem {  // storeItem and compactInventory only
    int item{};
};
struct After {
    engine::Millis ms{};
    std::vector<Action> then{};
    bool onRoom = false;  // owned by the room rather than by the clip that runs it
};
struct If {
    Condition when{};
    std::vector<Action> then{};
    std::vector<Action> otherwise{};  // the steps while the condition fails
};
struct IfFrame {  // a prop of the room shows a frame from `first` to `last`
    std::string path{};
    int first{};
    int last{};
    std::vector<Action> then{};
    std::vector<Action> otherwise{};
};
struct IfView {  // the room shows the view
    std::string label{};
    std::vector<Action> then{};
};
struct PanelOut {  // the item's panel
    int item{};
};
struct WireButton {  // a room-wide child whose press (the generation's for view buttons) runs the steps
    std::string path{};
    std::string key{};
    std::vector<Action> then{};
};
struct WireTarget {  // a use target below the room, wired as a view wires its targets
    std::string path{};
};
struct StopSounds {};
struct Walkthrough {};  // the room's own walkthrough video
}  // namespace steps

struct Action {
    std::variant<steps::SetFlag, steps::AddTo, steps::CopyFlag, steps::ClearHeldFlags, steps::GotoFrame,
                 steps::Play, steps::Stop, steps::FrameOfFlag, steps::Shown, steps::Alpha,
                 steps::TakesPresses, steps::Text, steps::Blocker, steps::Jump, steps::CallHook,
                 steps::CallOwn, steps::InterAd, steps::ItemFrame, steps::ItemShown, steps::ItemCounter,
                 steps::ItemAlpha, steps::ItemGlowOff, steps::RemoveItem, steps::EmptySlot, steps::TakeItem,
                 steps::StoreItem, steps::After, steps::If, steps::IfFrame, steps::IfView, steps::PanelOut,
                 steps::WireButton, steps::WireTarget, steps::StopSounds, steps::Walkthrough>
        step;
};

// A conditional list of steps: a line of a view's restore, a panel's close or a clip's state frame.
struct Rule {
    Condition when{};
    std::vector<Action> then{};
};

Action set(std::string flag, int value = 1);
Action clear(std::string flag);
Action addTo(std::string counter, int delta);
Action setFromFlag(std::string flag, std::string from);
// The held flags of the items without a panel (those of panel items record that their panel was seen).
Action clearHeldFlags();
Action toFrame(int frame);   // the clip itself, stopped
Action playFrom(int frame);  // the clip itself, playing on
Action stop();
Action play();
Action childTo(std::string path, int frame);             // a child of the clip
Action childToFlag(std::string path, std::string flag);  // a child of the clip, at the flag's frame
Action propTo(std::string path, int frame);              // a prop of the room, stopped
Action propPlay(std::string path, int frame);            // a prop of the room, playing on from the frame
Action show(std::string path);
Action hide(std::string path);
Action showInRoom(std::string path);
Action hideInRoom(std::string path);
Action showBlocker();
Action hideBlocker();
Action jump(std::string label);
Action hook(std::string name);
// A member of the room's own class by name (one of RoomSetup::ownHooks, Room::callOwn), given numbers.
Action own(std::string name, std::vector<int> args = {});
Action interAd();
Action alphaTo(std::string path, double alpha);    // a child of the clip (empty: the clip itself)
Action propAlpha(std::string path, double alpha);  // a prop of the room
// Off, a press on the prop reaches whatever lies below it.
Action propTakesPresses(std::string path, bool takes);
Action propText(std::string path, std::string text);
Action itemTo(int item, int frame);  // the item's clip in the bar
Action itemChildTo(int item, std::string path, int frame);
Action showInItem(int item, std::string path);
Action hideInItem(int item, std::string path);
Action itemAlpha(int item, double alpha);
// The counter's value in a text child of the item's clip; nothing where the item's frame has no such child.
Action itemShowsCounter(int item, std::string path, std::string counter);
Action itemGlowOff(int item);  // the item's own glow only; its slot keeps its
// The room takes the item as if its thing had been pressed (Room::takeItem), when the bar has room.
Action takeItem(int item);
// The item goes into the bar and the gaps close, as a stack stores it: no taken flag, no pick-up steps.
Action storeItem(int item);
Action showItem(int item);
Action hideItem(int item);
Action removeItem(int item);  // consumeItem: hidden, slot freed, gaps closed
Action emptySlot(int item);   // hidden and slot freed, gaps left for the caller to close
Action after(engine::Millis ms, std::vector<Action> then);  // a delay owned by the clip that runs it
// A delay owned by the room: it outlives the view of the clip that runs it. Its steps then address the
// clip while it is still on the stage; once it has gone, only the steps that do not address it run.
Action afterOnRoom(engine::Millis ms, std::vector<Action> then);
Action onlyIf(Condition when, std::vector<Action> then, std::vector<Action> otherwise = {});
// By what a prop of the room shows: a clip whose children differ from frame to frame.
Action onlyAtFrame(std::string path, int frame, std::vector<Action> then, std::vector<Action> otherwise = {});
Action onlyAtFrames(std::string path, int first, int last, std::vector<Action> then,
                    std::vector<Action> otherwise = {});
// Only while the room shows the view: a delayed check whose view may have been left meanwhile.
Action onlyInView(std::string label, std::vector<Action> then);
// The item's panel slides out as at its close and counts as closed; its close steps do not run, and the
// flags stay as they are.
Action panelOut(int item);
// Wires a room-wide child (a dotted path below the room) to steps of the room; wiring it again under the
// same key changes nothing.
Action wireButton(std::string path, std::string key, std::vector<Action> then);
// A use target below the room that the room's views do not wire themselves (one inside a panel's frame).
Action wireUseTarget(std::string path);
Action stopSounds();
Action openWalkthrough();  // the room's own, as the options panel opens it

void perform(const std::vector<Action>& actions, ActionContext& context);
void perform(const std::vector<Rule>& rules, ActionContext& context);

void collect(const Condition& condition, NameUse& use);
void collect(const std::vector<Action>& actions, NameUse& use);
void collect(const std::vector<Rule>& rules, NameUse& use);

}  // namespace room
