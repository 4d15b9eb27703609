// Level 11 on the real shell, framework and widgets, with recording fakes and virtual time.
#pragma once

#include <string>
#include <vector>

#include "tests/room/room_fixture.h"

namespace levels::level13::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level13Test : public room::test::RoomTest {
  protected:
    Level13Test();

    // Through the level host, with level 13 chosen; returns once the room has started.
    void startLevel();
};

}  // namespace levels::level13::test
