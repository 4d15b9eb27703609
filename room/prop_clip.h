// The class of the rooms' scene clips (PropClip): it gives each frame one script that runs, in order, the
// steps of every behaviour declared for that frame, and finds the running room at every step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/symbols.h"
#include "room/behaviours.h"

namespace room {

class Room;

class PropClip : public engine::Clip {
  public:
    PropClip(const engine::ClipInit& init, std::shared_ptr<const PropSpec> spec);

    // The room this clip reports to; null, with a report, when there is none.
    Room* room();
    // Adds a step to the frame's script, after the steps already there: for clips with code of their own.
    void onFrame(int frame, std::function<void()> step);

  protected:
    void removedFromStage() override;

  private:
    // One install per kind of behaviour: each adds its steps to the frames it names.
    void install(const PickupClip& b);
    void install(const RestoreClip& b);
    void install(const ClueToggle& b);
    void install(const FrameFlag& b);
    void install(const UseTarget& b);
    void install(const TimedSequence& b);
    void install(const ViewJump& b);
    void install(const ClipPuzzle& b);
    void install(const ShuffleDisplay& b);
    void install(const CounterDisplay& b);
    void install(const LevelEndClip& b);
    void install(const ShellLink& b);
    void install(const OnFrame& b);
    void install(const LeaveOutcome& b);
    // On entering `frame`, wires the child `button` (hand cursor; `press`, else the generation's event for
    // clip buttons) to `onPress`, which gets the button and the event it was wired on.
    void wireButtonOn(int frame, const std::string& button, std::optional<engine::Event> press,
                      std::function<void(engine::Clip&, engine::Event)> onPress);
    // The steps on the room, with this clip as the one that runs them.
    void run(const std::vector<Action>& steps);
    // Whether the press counted (a key of a full keypad does not), so that the puzzle is tested.
    bool pressPuzzle(const ClipPuzzle& b, engine::Clip& control, std::size_t index);
    void checkPuzzle(const ClipPuzzle& b, engine::Event event);
    bool puzzleSolved(const ClipPuzzle& b);

    std::shared_ptr<const PropSpec> spec_;
    std::map<int, std::vector<std::function<void()>>> steps_;
    struct PuzzleState {
        int first = -1;  // the selected tile
        bool solved = false;
    };
    std::map<const ClipPuzzle*, PuzzleState> puzzles_;
    std::weak_ptr<engine::Clip> outcomeRoom_;  // the room of the sequence under way, for LeaveOutcome
};

// Registers symbols whose clips are exactly their declarations.
void registerProp(engine::SymbolRegistry& symbols, const std::string& symbol, PropSpec spec);
void registerProps(engine::SymbolRegistry& symbols, std::span<const NamedProp> props);

}  // namespace room
