// Level 6 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host, or reaches a later state by playing the level's walkthrough up to a
// marked line, and plays on through real hit testing.
#pragma once

#include <string>
#include <vector>

#include "levels/level06/esc_level6.h"
#include "tests/levels/level_fixture.h"

namespace levels::level06::test {

class Level6Test : public levels::test::LevelTest {
  protected:
    Level6Test() { bootGame(7); }

    // Through the level host, with level 6 chosen; returns once the room has started.
    void startLevel();
    // From the game's start, every line of tests/walkthroughs/level06.play before the first line that
    // begins with `mark` (a section's heading or a "# mark:" line).
    void playTo(const std::string& mark) { LevelTest::playTo(LEVEL06_WALKTHROUGH, mark); }
    escLevel6& room6() { return runningRoom<escLevel6>(); }
    engine::Millis tick() const { return runtime().tickInterval(); }

    // --- the player's moves, through real taps -------------------------------------------------------
    // From wherever the room stands, back to the wall and on to `label` the way a player would go, after
    // `atTheWall` ms at the wall (by default until its start; 0: in the instant of its entry).
    void visit(const std::string& label, engine::Millis atTheWall = 10);
    // Pages the bar to the item's slot and presses the item.
    void select(int item);
    void use(int item, const std::string& target);
    void take(const std::string& thing);
    // Opens an item's panel and lets it slide in; closes it and lets it slide out.
    void openPanel(int item);
    void closePanel(int item);
    // Turns each dial of a dial lock to its frame, tap by tap.
    void solveDials(const std::string& lock, const std::vector<int>& frames);
    void solveWordSearch();
    // Types digits on the keypad of "zoom39".
    void typeCode(const std::string& digits);
    // The board's 25 pieces, each on its own place.
    void fillBoard();

    static std::string item(int n) { return "storagedevice.stobj" + std::to_string(n); }
    static std::string slot(int k) { return "storagedevice.pos" + std::to_string(k); }
};

}  // namespace levels::level06::test
