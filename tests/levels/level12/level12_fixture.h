// Level 12 in the whole game, played through real taps: the player's moves the level's tests are written
// in, and the flags that stand for the road travelled so far where a test starts further on.
#pragma once

#include <string>
#include <vector>

#include "tests/levels/level_fixture.h"

namespace levels::level12::test {

class Level12Test : public levels::test::LevelTest {
  protected:
    // Boots the game (the tiles' deal fixed) and starts level 12 through the level host.
    void start();
    // The flags of the road up to a point, set at once: what a test needs and does not play itself.
    void given(const std::vector<std::string>& flags);
    // Items taken on that road, stored in the bar as a pick-up stores them.
    void inBar(const std::vector<int>& items);

    // Back to the wall and on to `label` by the hotspots and jumps a player would press, after
    // `atTheWall` ms at the wall (by default past its start; 0: in the instant of its entry).
    void visit(const std::string& label, engine::Millis atTheWall = 1);
    void back();
    // Opens an item's panel and lets it come in; closes it and lets it go out.
    void openPanel(int item);
    void closePanel(int panel);
    // Sets a dial lock's dials to `targets` once its dials take presses.
    void setDials(const std::string& lock, const std::vector<int>& targets);
    // Drags a clock's needle once round its marks.
    void turnClock(const std::string& clock);

    engine::Millis tick() const { return runtime().tickInterval(); }
};

}  // namespace levels::level12::test
