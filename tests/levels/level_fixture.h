// A built level in the whole game as it ships: every scene file of the game's scene folder, the shell,
// the framework and the widgets, recording fakes and virtual time. The level tests start their rooms
// through it and play them through real hit testing.
#pragma once

#include <string>
#include <vector>

#include "room/level_entry.h"
#include "tests/room/room_fixture.h"

namespace levels::test {

// Every scene file the game loads, in its load order.
std::vector<std::string> sceneFiles();

class LevelTest : public room::test::RoomTest {
  protected:
    // Boots the whole game with the random source at `seed`.
    void bootGame(std::uint64_t seed = 7) { boot(sceneFiles(), {}, seed); }
    // Through the level host with `level` chosen; returns once the room's start has run.
    void startLevel(int level);
};

// The level number of a built level's entry ("escLevel10": 10).
int levelOf(const room::LevelEntry& entry);

}  // namespace levels::test
