// Level 13 in the whole game, started through the level host, with a few steps of its road said once.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "tests/levels/level_fixture.h"

namespace levels::level13::test {

class Level13Test : public levels::test::LevelTest {
  protected:
    Level13Test() { bootGame(); }

    void start() { startLevel(13); }
    void setFlags(std::initializer_list<const char*> names);
    // Selects the item in the bar through a tap on it.
    void select(int item);
    void use(int item, const std::string& target);
    // A panel item's tap, and the panel's slide in; a tap on its close button, and the slide out.
    void openPanel(int item);
    void closePanel(int panel);
    std::optional<int> slotOf(int item) { return room().inventory().slotOf(item); }
    // The wall, then the view after `atTheWall` ms at the wall (by default past its start; 0: in the
    // instant of its entry), the way the hotspots and jumps lead (every entry runs its script).
    void visit(const std::string& label, engine::Millis atTheWall = 1);
};

}  // namespace levels::level13::test
