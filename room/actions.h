// The vocabulary of room tables: conditions on flags, and the small steps (set a flag, send a prop to a
// frame, hide a child, jump to a view ...) that views, use rules, panels, hooks and scene clips perform.
// They are data, so a table can be checked against the declared flags and the scene data.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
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

struct Action {
    enum class Kind {
        SetFlag,
        Goto,
        Play,
        Stop,
        Show,
        Hide,
        ShowBlocker,
        HideBlocker,
        Jump,
        Hook,
        InterAd,
        ItemFrame,
        ShowItem,
        HideItem,
        RemoveItem,
        EmptySlot,
        After,
        AfterOnRoom,
        If,
        PanelOut,
        Custom
    };
    Kind kind{};
    Scope scope = Scope::Self;
    std::string name{};  // flag, path (empty: the clip itself), view label or hook
    int value = 0;       // flag value, frame (0 with Play: play on from where it is) or milliseconds
    int item = 0;
    Condition when{};
    std::vector<Action> then{};
    std::vector<Action> otherwise{};  // If: the steps while the condition fails
    std::function<void(ActionContext&)> fn{};
    NameUse uses{};  // what a custom step names
};

// A conditional list of steps: a line of a view's restore, a panel's close or a clip's state frame.
struct Rule {
    Condition when{};
    std::vector<Action> then{};
};

Action set(std::string flag, int value = 1);
Action clear(std::string flag);
Action toFrame(int frame);   // the clip itself, stopped
Action playFrom(int frame);  // the clip itself, playing on
Action stop();
Action play();
Action childTo(std::string path, int frame);   // a child of the clip
Action propTo(std::string path, int frame);    // a prop of the room, stopped
Action propPlay(std::string path, int frame);  // a prop of the room, playing on from the frame
Action show(std::string path);
Action hide(std::string path);
Action showInRoom(std::string path);
Action hideInRoom(std::string path);
Action showBlocker();
Action hideBlocker();
Action jump(std::string label);
Action hook(std::string name);
Action interAd();
Action itemTo(int item, int frame);  // the item's clip in the bar
Action showItem(int item);
Action hideItem(int item);
Action removeItem(int item);  // consumeItem: hidden, slot freed, gaps closed
Action emptySlot(int item);   // hidden and slot freed, gaps left for the caller to close
Action after(engine::Millis ms, std::vector<Action> then);  // a delay owned by the clip that runs it
// A delay owned by the room: it outlives the view of the clip that runs it. Its steps then address the
// clip while it is still on the stage; once it has gone, only the steps that do not address it run.
Action afterOnRoom(engine::Millis ms, std::vector<Action> then);
Action onlyIf(Condition when, std::vector<Action> then, std::vector<Action> otherwise = {});
// The item's panel slides out as at its close and counts as closed; its close steps do not run, and the
// flags stay as they are.
Action panelOut(int item);
Action custom(std::function<void(ActionContext&)> fn, NameUse uses = {});

void perform(const std::vector<Action>& actions, ActionContext& context);
void perform(const std::vector<Rule>& rules, ActionContext& context);

void collect(const Condition& condition, NameUse& use);
void collect(const std::vector<Action>& actions, NameUse& use);
void collect(const std::vector<Rule>& rules, NameUse& use);

}  // namespace room
