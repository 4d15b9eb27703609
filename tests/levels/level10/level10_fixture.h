// Level 10 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host and plays it through real hit testing, step by step of the road.
#pragma once

#include <string>
#include <vector>

#include "tests/levels/level_fixture.h"

namespace levels::level10::test {

class Level10Test : public levels::test::LevelTest {
  protected:
    Level10Test() { bootGame(7); }

    // Through the level host, with level 10 chosen; returns once the room has started (the wall's 0 ms
    // delay before the start).
    void startLevel() { LevelTest::startLevel(10, 1); }
    // Advances display frames one at a time until `done` holds (at most `limit` frames).
    template <class F>
    bool advanceUntil(F done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) advance(tick());
        return done();
    }
    engine::Millis tick() const { return runtime().tickInterval(); }
    bool exists(const std::string& path) { return room().find(path) != nullptr; }

    // --- the road, through real taps -------------------------------------------------------------
    // From wherever the room stands, back to the wall and on to `label` the way a player would go.
    void visit(const std::string& label);
    // Opens an item's panel and lets it slide in; closes it and lets it slide out.
    void openPanel(int item);
    void closePanel(int panel);

    // --- the widgets, solved through taps on their controls ----------------------------------------
    void solveSwapTiles(const std::string& board);
    void solveCountingLock(const std::string& lock, const std::vector<int>& targets);
    void solveStepWindows(const std::string& widget);
    void solveBandPairs(const std::string& widget);
};

}  // namespace levels::level10::test
