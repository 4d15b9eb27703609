// One widget class as a row: everything that tells it apart from the others of its
// family (controls, targets, gates, results, delays, advert timing). The family code reads only its row.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "room/actions.h"

namespace widgets {

enum class Family {
    DialLock,
    CountingDialLock,
    LatchingDialLock,
    LetterKeypad,
    TimedReveal,
    PressSequence,
    SwapTiles,
    DragReorder,
    NeedleClock,
    TimingPress,
    WordSearch,
    ClawMachine,
};

// Where a widget finds the room it reports to: the level's running room (the root's bgClip), or its
// parent, for the widgets that sit directly on the timeline of a room that is not yet the running one.
enum class Reach { RunningRoom, Parent };

// The moment a gate flag is read.
enum class When {
    Build,      // while the widget is being built; the controls stay unwired when it fails
    Wiring,     // when the wiring moment comes; the controls stay unwired when it fails
    Test,       // with the widget's test after every press
    EachDial,   // in every dial's match of a counting lock's walk
    Solve,      // when the last step is reached (a counting lock's counter reaching its dial count)
    FirstStep,  // for the first step of a sequence to count
    LastStep,   // for the last step of a sequence to count
};

struct Gate {
    std::string_view flag;
    When when;
    bool value = true;  // the value the flag must have
};

// One result of a solve, applied on the room in table order: a step of the rooms' own vocabulary.
using Step = room::Action;
inline Step setFlag(std::string_view flag) { return room::set(std::string(flag)); }
inline Step callHook(std::string_view hook) { return room::hook(std::string(hook)); }
inline Step jumpTo(std::string_view label) { return room::jump(std::string(label)); }
inline Step childFrame(std::string_view path, int frame) { return room::propTo(std::string(path), frame); }

enum class Advert {
    AtSolve,       // at the solve, before the result delay runs out
    AfterResults,  // right after the results, whenever they fall due
    Never,
};

// Named children addressed by prefix and number, optionally inside a child ("toycolor.toycolor1").
struct Controls {
    std::string_view container;  // empty: children of the widget itself
    std::string_view prefix;
    int count = 0;
};

// How a press sequence marks its keys.
struct KeyMarks {
    bool frameOnAccept = false;                // an accepted key shows frame 2
    bool frameOnPress = false;                 // every pressed key shows frame 2
    bool restartClearsFrames = false;          // a restart puts every key back on frame 1
    bool wrongRestarts = true;                 // a wrong press restarts the order (else it is ignored)
    std::optional<engine::Millis> clearAfter;  // every press clears all marks this long after it
};

struct WidgetRow;

// What a widget class is built with.
struct WidgetContext {
    std::shared_ptr<const WidgetRow> row;
};
using Make = std::shared_ptr<engine::Clip> (*)(const engine::ClipInit&, const WidgetContext&);

struct WidgetRow {
    std::string_view name;  // the symbol the class is registered for
    Family family = Family::DialLock;
    Make make = nullptr;  // the family's class, or a member's own where it departs from its family
    Reach reach = Reach::RunningRoom;
    Controls controls;
    int positions = 0;         // frames of a dial, or pictures of a tile
    std::vector<int> targets;  // per control: target frame, key order, target picture; or a count
    std::vector<Gate> gates;
    std::vector<Step> atSolve;                  // applied at the solve itself, before the delay
    std::vector<Step> results;                  // applied when the result delay ends
    std::optional<engine::Millis> wiring;       // none: wired while the widget is being built
    std::optional<engine::Millis> resultDelay;  // none: the results follow in the same step
    Advert advert = Advert::AtSolve;
    bool liveAfterSolve = false;  // the controls keep answering after a solve
    engine::Event press = engine::Event::Down;
    std::string_view handler = "click_fun";  // key of the press handler
    std::optional<engine::Glow> mark;        // glow of an accepted key, a pick or a latch
    KeyMarks keys;
    double angleOffset = 0;  // needle clocks: degrees added to the pointer's angle
};

template <class T>
std::shared_ptr<engine::Clip> make(const engine::ClipInit& init, const WidgetContext& context) {
    return std::make_shared<T>(init, context);
}

}  // namespace widgets
