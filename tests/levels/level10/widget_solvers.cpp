// How a player solves level 10's widgets, through taps on their controls: reading what the tiles, dials
// and animations show, as a player reads their captions.
#include "tests/levels/level10/level10_fixture.h"

namespace levels::level10::test {

void Level10Test::solveSwapTiles(const std::string& board) {
    advance(1);  // the board deals its pictures 0 ms after it is built
    auto tile = [&](int k) { return board + ".s" + std::to_string(k); };
    for (int k = 1; k <= 9; ++k) {
        if (frame(tile(k)) == k) continue;
        int j = k + 1;
        while (j <= 9 && frame(tile(j)) != k) ++j;
        ASSERT_LE(j, 9) << "no tile shows picture " << k;
        ASSERT_TRUE(tap(tile(k)));
        ASSERT_TRUE(tap(tile(j)));
    }
}

void Level10Test::solveCountingLock(const std::string& lock, const std::vector<int>& targets) {
    advance(300);  // the dials are wired 300 ms after the lock is built
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string dial = lock + ".z" + std::to_string(i + 1);
        for (int guard = 0; guard < 10 && frame(dial) != targets[i]; ++guard) ASSERT_TRUE(tap(dial));
        ASSERT_EQ(frame(dial), targets[i]);
    }
}

void Level10Test::solveStepWindows(const std::string& widget) {
    struct Window {
        int first, last;
    };
    const Window windows[] = {{14, 33}, {122, 138}, {96, 110}, {41, 58}, {69, 83}};
    advance(300);  // the button is wired 300 ms after the widget is built
    for (const Window& w : windows) {
        ASSERT_TRUE(advanceUntil([&] {
            const int f = frame(widget + ".a1");
            return f >= w.first + 1 && f <= w.last - 1;
        }));
        ASSERT_TRUE(tap(widget + ".button"));
    }
}

void Level10Test::solveBandPairs(const std::string& widget) {
    advance(1);  // the tiles start 0 ms after the widget is built
    const int pairs[4][2] = {{1, 3}, {4, 2}, {3, 4}, {2, 1}};
    auto band = [&](int k) { return (frame(widget + ".s" + std::to_string(k) + ".s") - 1) / 20 + 1; };
    auto live = [&](int k) { return clip(widget + ".s" + std::to_string(k)).handCursor; };
    for (const auto& pair : pairs) {
        int first = 0, second = 0;
        for (int k = 1; k <= 8 && !first; ++k)
            if (live(k) && band(k) == pair[0]) first = k;
        for (int k = 1; k <= 8 && !second; ++k)
            if (k != first && live(k) && band(k) == pair[1]) second = k;
        ASSERT_TRUE(first && second) << "no live tiles in bands " << pair[0] << " and " << pair[1];
        ASSERT_TRUE(tap(widget + ".s" + std::to_string(first)));
        ASSERT_TRUE(tap(widget + ".s" + std::to_string(second)));
    }
}

}  // namespace levels::level10::test
