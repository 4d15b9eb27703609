// Level 11 in the whole game, played through real taps: the player's moves, and the room's locks solved
// through their controls.
#pragma once

#include <string>
#include <vector>

#include "tests/levels/level_fixture.h"

namespace levels::level11::test {

class Level11Test : public levels::test::LevelTest {
  protected:
    Level11Test() { bootGame(); }

    void startLevel() { LevelTest::startLevel(11); }
    void back();
    void select(int item);
    void use(int item, const std::string& target);
    // Selects an item and lets its panel slide in; presses the close button and lets the panel slide out.
    void openPanel(int item);
    void closePanel(int panel);
    // Once the lock takes presses, turns its dial k (its child zk) to frames[k - 1]; solveLock then waits
    // for the lock's result.
    void turnDials(const std::string& lock, const std::vector<int>& frames);
    void solveLock(const std::string& lock, const std::vector<int>& frames);
    // The arrow board's four exchanges, then the wait for its result.
    void solveArrowBoard();

    std::string item(int n) const { return "inventory.obj" + std::to_string(n); }
    bool inBar(int n) { return room().inventory().slotOf(n).has_value(); }
};

// The dials of the room's four counting locks, as their clues give them.
inline const std::vector<int> kColourCode{5, 4, 1, 3, 2};
inline const std::vector<int> kRodCode{3, 5, 1, 3, 6, 4, 6};
inline const std::vector<int> kLetterCode{17, 21, 9, 12, 12, 13, 1, 18};
inline const std::vector<int> kBulbCode{5, 6, 4, 5};

}  // namespace levels::level11::test
