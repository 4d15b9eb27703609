// Level 8 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host, hands it the items a state needs and plays on through real taps.
#pragma once

#include <string>

#include "tests/levels/level_fixture.h"

namespace levels::level08::test {

class Level8Test : public levels::test::LevelTest {
  protected:
    Level8Test() { bootGame(8); }

    // Through the level host, with level 8 chosen; returns once the room has started.
    void startLevel() { LevelTest::startLevel(8, 100); }
    // Into a view and past a wall's 10 ms start and the widgets' wiring.
    void visit(const std::string& label);
    std::string panel(int item) const { return "panel" + std::to_string(item); }
    std::string object(int item) const { return panel(item) + ".obj" + std::to_string(item); }
    // Taps the close button of the item's panel and lets it slide out.
    using LevelTest::closePanel;
    void closePanel(int item) { closePanel(panel(item) + ".close" + std::to_string(item)); }
};

}  // namespace levels::level08::test
