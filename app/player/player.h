// Runs a player script against a running game with virtual time: taps go through real hit testing, and
// the first failed line stops the run with the file, the line, what was expected and what was found.
#pragma once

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
    virtual std::string screen() const = 0;        // the root's current screen label
    virtual engine::Clip* room() const = 0;        // the running room, or null
    // A flag of the running room; nothing (with `why` set) when there is none of that name.
    virtual std::optional<long> flag(const std::string& name, std::string& why) const = 0;
    virtual void sensor() {}                       // one accelerometer reading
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
    // Presses and releases at the clip's centre; fails if something else would be hit there.
    bool tapClip(engine::Clip& clip, std::string& failure);
    std::string dump() const;

private:
    bool tap(const std::string& name, std::string& failure);
    bool expect(const Command& c, std::string& failure);
    bool unique(const std::vector<engine::Clip*>& found, const std::string& name, const char* what,
                engine::Clip*& out, std::string& failure) const;
    engine::Point pressPoint(const engine::Clip& clip) const;

    engine::Runtime& runtime_;
    Probe& probe_;
    std::ostream& out_;
};

}  // namespace player
