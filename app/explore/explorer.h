// An explicit-state search of one room, breadth first, as model checkers search a protocol: every
// state the room can reach from its start (or from a line of a walkthrough) by the player's moves
// (moves.h), each state known by roomState() and restored by replaying its road on a copy-on-write
// snapshot of the game at the root. It reports the states from which the room can no longer be left
// through its escape, each with the shortest road to it as a script the player replays.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "app/headless_game.h"

namespace app::explore {

struct ExploreRun {
    int level = 1;
    // A walkthrough whose road leads to the root: up to its line `fromLine`, or when that is 0 up to the
    // room's start. Its lines after the root also tell the search states known to lead to the escape.
    // Empty: the root is the room's start, reached through the shell's screens.
    std::string from{};
    int fromLine = 0;
    std::uint64_t seed = 1;
    double seconds = 60;        // stops the search, which then reports what it has; 0: no limit
    long states = 0;            // the most states explored; 0: no limit
    int jobs = 1;               // states expanded side by side; the result is the same for any number
    std::string replays = ".";  // where the roads to what the search found are written
};

struct ExploreSetup {
    const engine::SceneLibrary& library;
    shell::Settings settings;
    HeadlessGame::Options game;
};

// Searches and reports on `out`; false when the search found a dead end or the game faulted.
bool explore(const ExploreSetup& setup, const ExploreRun& run, std::ostream& out);

}  // namespace app::explore
