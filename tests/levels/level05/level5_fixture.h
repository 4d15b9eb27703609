// Level 5 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host and plays it through real hit testing, or sets its flags and enters a
// view to look at what the view's entry makes of them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/room/room_fixture.h"

namespace levels::level05::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level5Test : public room::test::RoomTest {
  protected:
    Level5Test();

    // Through the level host, with level 5 chosen; returns once the room has started.
    void startLevel();
    // Back to the wall and its start, as a player would go.
    void toWall();
    void setFlags(std::initializer_list<const char*> names);
    // Enters a view directly, as a jump of the room would.
    void enter(const std::string& label);
    void select(int item);
    void take(const std::string& thing);
    void openPanel(int item);
    void closePanel(int panel);
    bool exists(const std::string& path) { return room().find(path) != nullptr; }
    // Taps a dial until it shows `frame`.
    void dialTo(const std::string& dial, int frame);
};

}  // namespace levels::level05::test
