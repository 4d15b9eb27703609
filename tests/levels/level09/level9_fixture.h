// Level 9 on the real shell, framework and widgets, with recording fakes and virtual time. A test reaches
// the state it looks at by playing the level's walkthrough up to one of its sections, and goes on from
// there through real taps.
#pragma once

#include <string>
#include <vector>

#include "tests/room/room_fixture.h"

namespace levels::level09::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level9Test : public room::test::RoomTest {
  protected:
    Level9Test();

    // Through the level host, with level 9 chosen; returns once the room has started.
    void startLevel();
    // From the game's start, every line of tests/walkthroughs/level09.play before the first line that
    // begins with `section` (one of its comment lines); the level must be running there.
    void playTo(const std::string& section);

    // --- the player's moves, through real taps that must reach what they press --------------------
    // Back to "s1" and on through its hotspot to `label`.
    void visit(const std::string& label);
    void select(int item);
    void use(int item, const std::string& target);
    void take(const std::string& thing);
    // Selects an item and lets its panel slide in; presses a close button and lets the panel slide out.
    void openPanel(int item);
    void closePanel(const std::string& close);

    std::string item(int n) const { return "panel_mc.obj" + std::to_string(n); }
    bool inBar(int n) { return room().inventory().slotOf(n).has_value(); }
};

}  // namespace levels::level09::test
