// Level 2 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host and plays it through real hit testing, step by step of the road.
#pragma once

#include <string>
#include <vector>

#include "levels/level02/esc_level2.h"
#include "tests/room/room_fixture.h"

namespace levels::level02::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level2Test : public room::test::RoomTest {
  protected:
    Level2Test();

    // Through the level host, with level 2 chosen; returns once the room has started.
    void startLevel();

    escLevel2& room() { return runningRoom<escLevel2>(); }
    // Press and release at the centre of a shown clip below the room, as a player would; true when the
    // press reached that clip (false: something else lay on top and took it, or nothing was there to
    // press, and then nothing is pressed).
    bool tap(const std::string& path);
    // The items in slots 1, 2 ... up to the first empty slot.
    std::vector<int> bar();

    // --- the road, through real taps -------------------------------------------------------------
    // From wherever the room stands, back to a wall and on to `label` the way a player would go.
    void visit(const std::string& label);
    void select(int item);
    // Selects the item, then presses the target.
    void use(int item, const std::string& target);
    void take(const std::string& thing);
    // Opens an item's panel from the bar and closes it again.
    void readPanel(int item, int panel);
    // Taps each dial of a counting lock until it shows its target, the last one last.
    void solveLock(const std::string& lock, const std::string& prefix, const std::vector<int>& targets);
    // The road's steps in order, from the start up to (and not including) `step`.
    void playUpTo(const std::string& step);
};

}  // namespace levels::level02::test
