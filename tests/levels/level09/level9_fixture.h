// Level 9 on the real shell, framework and widgets, with recording fakes and virtual time. A test reaches
// the state it looks at by playing the level's walkthrough up to one of its sections, and goes on from
// there through real taps.
#pragma once

#include <string>

#include "tests/levels/level_fixture.h"

namespace levels::level09::test {

class Level9Test : public levels::test::LevelTest {
  protected:
    Level9Test() { bootGame(1); }

    // Through the level host, with level 9 chosen: the room's frame 1, then its start 0 ms after "s1".
    void startLevel() { LevelTest::startLevel(9, 100); }
    // From the game's start, every line of tests/walkthroughs/level09.play before the first line that
    // begins with `section` (one of its comment lines).
    void playTo(const std::string& section) { LevelTest::playTo(LEVEL09_WALKTHROUGH, section); }
    // Back to "s1" and on through its hotspot to `label`.
    void visit(const std::string& label);
    bool inBar(int n) { return room().inventory().slotOf(n).has_value(); }
};

}  // namespace levels::level09::test
