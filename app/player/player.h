// Runs a player script against a running game with virtual time: taps go through real hit testing, and
// the first failed line stops the run with the file, the line, what was expected and what was found.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/player/script.h"
#include "engine/runtime.h"

namespace player {

// What the player asks of the game it plays; the game's wiring supplies it.
class Probe {
  public:
    virtual ~Probe() = default;
    virtual std::string screen() const = 0;  // the root's current screen label
    virtual engine::Clip* room() const = 0;  // the running room, or null
    // A flag of the running room; nothing (with `why` set) when there is none of that name.
    virtual std::optional<long> flag(const std::string& name, std::string& why) const = 0;
    virtual void sensor() {}  // one accelerometer reading
    // The running room shows one of its walls (a main view).
    virtual bool onWall() const { return false; }
    // The running room's back button, or null when there is none.
    virtual engine::Clip* backButton() const { return nullptr; }
    // The game has asked to quit (the exit dialog's yes).
    virtual bool quitRequested() const { return false; }
    // Keeps the game's random source as it stands, and puts it back there (disturbed play).
    virtual void saveChance() {}
    virtual void restoreChance() {}
    // Whether an expectation checks something the game computes from the time played (a score).
    virtual bool dependsOnPlayTime(const Command&) const { return false; }
    // Starts the game anew, as the device would after a quit, keeping only the progress it saved.
    // Gives the new game's runtime, or null when this game cannot be started again.
    virtual engine::Runtime* restart() { return nullptr; }
};

class Player {
  public:
    Player(engine::Runtime& runtime, Probe& probe, std::ostream& out);

    // Runs every command; on the first failure prints it with a tree dump and returns false.
    bool run(const Script& script);
    // One command; false with `failure` set when it fails.
    bool execute(const Command& command, std::string& failure);

    // Every shown clip whose dotted path is `name` or ends with "." + name.
    std::vector<engine::Clip*> shownClips(const std::string& name) const;
    // The clips of that name anywhere on the stage, shown or not.
    std::vector<engine::Clip*> allClips(const std::string& name) const;
    // Presses and releases at the clip's centre; fails if something else would be hit there, and warns
    // when no handler on the way from the clip hit up to the stage takes the press.
    bool tapClip(engine::Clip& clip, std::string& failure);
    // Where a tap on the clip presses, and whether a press there reaches it.
    engine::Point pressPoint(const engine::Clip& clip) const;
    bool reachable(const engine::Clip& clip) const;
    // Every clip under `top` (itself included) a player could press now, in tree order: shown, taking
    // part in hit testing, with a press handler of its own, and hit by a press at its press point.
    std::vector<engine::Clip*> pressable(engine::Clip& top) const;
    std::string dump() const;

    // Disturbed play: in the middle of every wait (of a display frame or more) the player presses the
    // back button when one is live, makes again every tap, tapuntil and drag since the script last
    // stood on a wall, with the waits between them, waits the whole wait again and goes on. A press
    // whose clip is absent or hidden is skipped, as a player skips what is done; one whose clip is
    // covered waits up to 2 s for it to come free. The game's random source is put back as it stood at
    // the wall, so the views entered again deal their shuffles as before. What a step lost by leaving
    // its view is then redone, as a player would; what cannot be redone fails a later line.
    // Expectations on what the game computes from the time played are not checked: disturbed play
    // takes longer.
    void setDisturbing(bool on) { disturbing_ = on; }
    // Called after every command of a script has run, failed or not, with the game it ran on.
    using CommandWatcher = std::function<void(const Command&, engine::Runtime&)>;
    void setAfterCommand(CommandWatcher watcher) { afterCommand_ = std::move(watcher); }

  private:
    bool tap(const std::string& name, std::string& failure);
    bool expect(const Command& c, std::string& failure);
    bool unique(const std::vector<engine::Clip*>& found, const std::string& name, const char* what,
                engine::Clip*& out, std::string& failure) const;
    bool run(const Command& c, std::string& failure);
    void pressAt(engine::Point p);
    void swipe(engine::Point from, engine::Point to);
    void wait(long ms);
    bool disturb(bool& pressedBack, std::string& failure);
    bool redo(const Command& c, std::string& failure);
    static bool isRedone(Op op);

    engine::Runtime* runtime_;
    Probe& probe_;
    std::ostream& out_;
    std::string where_;  // "file:line: " of the script line being run, for warnings
    bool disturbing_ = false;
    CommandWatcher afterCommand_;
    std::vector<Command>
        sinceWall_;  // what disturbed play makes again: since the script last stood on a wall
};

}  // namespace player
