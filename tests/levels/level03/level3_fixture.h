// Level 3 on the real shell, framework and widgets, with recording fakes and virtual time. A test starts
// the room through the level host, sets up what the road would have brought (items, beads, flags) and
// then plays the part it checks through real taps.
#pragma once

#include <string>
#include <vector>

#include "levels/level03/esc_level3.h"
#include "tests/levels/level_fixture.h"

namespace levels::level03::test {

class Level3Test : public levels::test::LevelTest {
  protected:
    Level3Test() { bootGame(3); }

    // Through the level host, with level 3 chosen; returns once the room has started on "pg1".
    void startLevel();
    escLevel3& room3() { return runningRoom<escLevel3>(); }

    // What the road would have brought: a plain item taken, or `count` beads or laces of the stack item.
    void give(int item);
    void giveStack(int item, int count);
    // The counter of a stack item (count3 for item 22 ...).
    static std::string counterOf(int item);
    // The room moved to a view by its own code (as a widget or a clip moves it), entering it afresh.
    void enter(const std::string& label);

    // Real taps, each of which must reach what it presses.
    void click(const std::string& path);
    void select(int item);
    void use(int item, const std::string& target);
    std::string item(int n) const { return "invantory.obj" + std::to_string(n); }
    bool itemGlows(int n);
    bool slotGlows(int k);
};

}  // namespace levels::level03::test
