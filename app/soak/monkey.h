// Random play against a fresh game: a seeded stream of events (event_stream.h) played through the
// headless player, with the game's invariants checked after every turn. Each event is written to a
// replay script before it is played, so even a crash leaves the script that replays it; a run that
// ends well removes its script again.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "app/headless_game.h"

namespace app::soak {

struct MonkeyRun {
    int level = 0;  // 0: from the title onwards, wherever play leads
    long events = 0;
    std::uint64_t seed = 1;
    // A walkthrough to play first, up to `fromLine` (0: a line the seed picks), so that the random
    // events meet the late states of a room. It is played with the walkthroughs' own game seed.
    std::string from{};
    int fromLine = 0;
};

struct MonkeySetup {
    const engine::SceneLibrary& library;
    shell::Settings settings;
    HeadlessGame::Options game;
    std::function<bool(int)> built;  // which built-in levels the game has
    std::string packageFile;         // where game.package came from, for the replay's command line
    std::string replayDirectory = ".";
};

// "shell" for level 0, else "level" and two digits.
std::string runName(int level);

// Plays the run; false after the first fault, which is reported on `out` with the seed, the event and
// the replay script's path.
bool playMonkey(const MonkeySetup& setup, const MonkeyRun& run, std::ostream& out);

}  // namespace app::soak
