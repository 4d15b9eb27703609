// The kinds of behaviour of the rooms' scene clips, each a small declaration of a frame, the children it
// addresses, the flags it reads and sets and the steps it takes. A clip's class is a list of these
// (a PropSpec); a clip with code truly of its own derives from PropClip and adds it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/events.h"
#include "engine/scheduler.h"
#include "room/actions.h"

namespace shell {
class RoomHost;
}

namespace room {

// On arriving at `frame`: each thing gets the hand cursor and the room's pick-up (or the own pick-up of
// the stackable item whose key is `pickup`), and is hidden once taken.
// Each kind that wires a control may name the event it reacts to (`press`); none: the generation's.
struct PickupClip {
    int frame{};
    std::vector<std::string> things{};
    bool hideTaken = true;
    std::string pickup{};
    std::optional<engine::Event> press{};
};

// On arriving at `frame`: re-applies the flags without wiring anything: hides the things already taken,
// runs the rules, and may hide the InputBlocker.
struct RestoreClip {
    int frame{};
    std::vector<std::string> things{};
    std::vector<Rule> rules{};
    bool hideBlocker = false;
};

// A clue button shown on `frame`: a press while the gate holds sets the flag and runs the steps. A button
// that acts `once` (a target that takes its held item) is unwired, and loses its hand cursor, as it acts;
// a press while the gate does not hold leaves it wired.
struct ClueToggle {
    int frame{};
    std::string button{};
    Condition gate{};
    std::string sets{};
    std::vector<Action> then{};
    std::optional<engine::Event> press{};
    bool once = false;
};

// Arriving at `frame` sets a flag.
struct FrameFlag {
    int frame{};
    std::string sets{};
};

// On arriving at `frame`: the targets take held items through the room's use handler.
struct UseTarget {
    int frame{};
    std::vector<std::string> targets{};
    std::optional<engine::Event> press{};
};

// A step of a timed chain: arriving at `frame` (optionally showing the InputBlocker) stops the clip, and
// `ms` later the steps run (usually the next frame or a view jump). The delay belongs to the clip, so
// a clip that has left the screen by then does nothing; with `onRoom` it belongs to the room, and once
// the clip has left the screen the steps that do not address the clip still run (a jump "whatever view
// is showing then"). A clip sent to another frame meanwhile has ended the step in either case.
struct TimedSequence {
    int frame{};
    engine::Millis ms{};
    std::vector<Action> then{};
    bool showBlocker = false;
    bool onRoom = false;
};

// A button shown on `frame` that moves the room to a view.
struct ViewJump {
    int frame{};
    std::string button{};
    std::string label{};
    std::optional<engine::Event> press{};
};

// A small puzzle built into a clip, wired on `frame` (only while `wiredWhen` holds then; otherwise its
// controls stay dead until the frame is entered again): dials that step through their frames (wrapping),
// a keypad that types its keys' digits into a text child (its `clearKey` child, where given, empties
// it; once full, a key does nothing until then), or tiles that swap frames pairwise (a second press on the
// selected tile only drops the selection). After every press it compares with the solution; a match while
// the gate holds, once, sets the flag and runs the steps `delay` later, and unwires the dials or tiles; a
// keypad's keys stay wired, since a keypad is a device that goes on typing. A delay on the room outlives
// the clip's view: the flag is set and the steps that do not address the clip run all the same.
struct ClipPuzzle {
    enum class Kind { Dials, Keypad, Tiles };
    int frame{};
    Kind kind = Kind::Dials;
    std::vector<std::string> controls{};
    std::vector<int> solution{};  // Dials, Tiles: the frame each control must show
    std::string display{};        // Keypad: the text child typed into
    std::string code{};           // Keypad: the text that solves it (none: nothing does)
    std::size_t length = 0;       // Keypad: the keys it takes until it is full; 0: the code's length
    Condition gate{};
    engine::Millis delay = 0;
    bool delayOnRoom = false;
    std::string sets{};
    std::vector<Action> then{};
    Condition wiredWhen{};
    std::string clearKey{};
    std::optional<engine::Event> press{};
    std::string
        counter{};  // Keypad: a room counter of the keys typed since the clear, which the room may reset
};

// On arriving at `frame`: children prefix1 .. prefixN show the frames of a fresh random order of 1 .. N.
struct ShuffleDisplay {
    int frame = 1;
    int count = 9;
    std::string prefix = "s";
};

// On arriving at `frame`: a counter of the room written into a text child.
struct CounterDisplay {
    int frame{};
    std::string text{};
    std::string counter{};
};

// The exit: arriving at `frame` ends the level (Room::endLevel). An optional lead-in frame leads to it
// after `leadInMs`; a longer opening lists its steps in `leadIns`, each leading to the next one's frame
// and the last to `frame` (after the lead-in frame, where both are given). The waits are timed on the
// room, so that leaving the view meanwhile still ends the level.
struct LevelEndClip {
    struct LeadIn {
        int frame{};
        engine::Millis ms{};
    };
    int frame{};
    int leadInFrame = 0;
    engine::Millis leadInMs = 0;
    std::vector<LeadIn> leadIns{};
};

// A button shown on `frame` whose press calls the shell rather than the room.
struct ShellLink {
    int frame{};
    std::string button{};
    std::function<void(shell::RoomHost&)> call;
    std::optional<engine::Event> press{};
};

// Plain steps on arriving at a frame (a played animation's blocker, stop, loop back ...).
struct OnFrame {
    int frame{};
    std::vector<Action> then{};
};

// A sequence that takes an item for good and records its outcome only at its end: should the clip leave
// the stage while on a frame from `frame` to `last` (a check elsewhere moves the room meanwhile), the flag
// is set as it leaves, so the level cannot be lost with the item.
struct LeaveOutcome {
    int frame{};
    int last{};
    std::string sets{};
};

using Behaviour =
    std::variant<PickupClip, RestoreClip, ClueToggle, FrameFlag, UseTarget, TimedSequence, ViewJump,
                 ClipPuzzle, ShuffleDisplay, CounterDisplay, LevelEndClip, ShellLink, OnFrame, LeaveOutcome>;

struct PropSpec {
    std::vector<Behaviour> behaviours{};
    bool playsOnItsOwn = false;  // frame 1 does not stop it
};

// A clip class of a level: its symbol and its declaration.
struct NamedProp {
    std::string symbol{};
    PropSpec spec{};
};

int frameOf(const Behaviour& b);
// The flags, labels, hooks, items and paths (Self: below the clip) that a clip's declaration names,
// with every frame it gives a step to.
void collect(const PropSpec& spec, NameUse& use, std::vector<int>& frames);

}  // namespace room
