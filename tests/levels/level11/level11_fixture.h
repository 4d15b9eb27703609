// Level 11 on the real shell, framework and widgets, with recording fakes and virtual time.
#pragma once

#include <string>
#include <vector>

#include "tests/room/room_fixture.h"

namespace levels::level11::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level11Test : public room::test::RoomTest {
  protected:
    Level11Test();

    // Through the level host, with level 11 chosen; returns once the room has started.
    void startLevel();
};

}  // namespace levels::level11::test
