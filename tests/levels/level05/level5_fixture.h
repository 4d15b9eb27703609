// Level 5 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host, or reaches a later state by playing the level's walkthrough up to a
// marked line, and plays on through real hit testing; or it sets flags and enters a view to look at what
// the view's entry makes of them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "levels/level05/esc_level5.h"
#include "tests/levels/level_fixture.h"

namespace levels::level05::test {

class Level5Test : public levels::test::LevelTest {
  protected:
    Level5Test() { bootGame(1); }

    // Through the level host, with level 5 chosen; returns once the room has started.
    void startLevel();
    escLevel5& level() { return runningRoom<escLevel5>(); }
    // From the game's start, every line of tests/walkthroughs/level05.play before the first line that
    // begins with `mark` (a section's heading or a "# mark:" line).
    void playTo(const std::string& mark) { LevelTest::playTo(LEVEL05_WALKTHROUGH, mark); }

    // --- the player's moves, through real taps ----------------------------------------------------
    // Back to the wall and its start, as a player would go.
    void toWall();
    // From wherever the room stands, back to the wall and on to `label` the way a player would go.
    void visit(const std::string& label);
    void select(int item);
    void use(int item, const std::string& target);
    void take(const std::string& thing);
    // Opens an item's panel and lets it slide in; closes it and lets it slide out.
    void openPanel(int item);
    void closePanel(int panel);
    // Taps the widget's dials s1, s2 ... until each shows its target; the widget wires them 0 ms after
    // its view's entry.
    void solveDials(const std::string& widget, const std::vector<int>& targets);
    // Drags the picture strip's pieces into order 1 to 5.
    void solveStrip();

    // --- set-ups without play ---------------------------------------------------------------------
    void setFlags(std::initializer_list<const char*> names);
    // Enters a view directly, as a jump of the room would, and lets its 0 ms steps run.
    void enter(const std::string& label);
    // Puts the items into the bar as pick-ups would.
    void give(std::initializer_list<int> items);

    bool exists(const std::string& path) { return room().find(path) != nullptr; }
    double alpha(const std::string& path) { return clip(path).alpha; }
};

// The stages of the room's one road, each the walkthrough's state where the next section begins: the
// clue views seen, item 1 from the drawer, item 3 from the cup, item 1's panel, item 2's panel, the dark,
// the light, the symbol game, the chest, the shake, the hut, the train, the shelf, the car, the hole.
inline constexpr const char* kRoadStages[] = {
    "# The drawer's lock", "# The cup's lock",    "# Item 1's panel",
    "# Item 2's panel",    "# Lights off",        "# Lights on again",
    "# The symbol game",   "# The chest's lock",  "# Item 5 boards",
    "# Item 6 opens",      "# Item 7 runs",       "# Item 8 opens",
    "# Item 10 brings",    "# The door's button", "# Through the door's button"};

}  // namespace levels::level05::test
