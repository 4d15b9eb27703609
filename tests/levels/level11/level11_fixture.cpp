/*
 * Turns the player's moves in level 11 into taps that must land, each followed by the virtual time
 * its effect needs. Opening a panel builds on selecting its item, and solving a lock on turning
 * its dials, with failures passed up so that a caller stops too.
 */
#include "tests/levels/level11/level11_fixture.h"

namespace levels::level11::test {

namespace {

constexpr engine::Millis kPanelSlide = 1000;
constexpr engine::Millis kLockResult = 300;

}  // namespace

void Level11Test::back() { ASSERT_TRUE(tap("backbtn")) << "back from " << view(); }

void Level11Test::select(int n) { ASSERT_TRUE(tap(item(n))) << "item " << n; }

void Level11Test::use(int n, const std::string& target) {
    ASSERT_NO_FATAL_FAILURE(select(n));
    ASSERT_TRUE(tap(target)) << target;
}

void Level11Test::openPanel(int n) {
    ASSERT_NO_FATAL_FAILURE(select(n));
    advance(kPanelSlide);
}

void Level11Test::closePanel(int panel) {
    const std::string p = std::to_string(panel);
    ASSERT_TRUE(tap("panel" + p + "_mc.close" + p)) << "close " << p;
    advance(kPanelSlide);
}

void Level11Test::turnDials(const std::string& lock, const std::vector<int>& frames) {
    advance(kLockResult);  // the lock takes presses once it has been shown that long
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const std::string dial = lock + ".z" + std::to_string(k + 1);
        // The limit of 30 taps ends the loop for a dial that never shows its frame, and the check
        // after it then reports that dial.
        for (int taps = 0; taps < 30 && frame(dial) != frames[k]; ++taps) ASSERT_TRUE(tap(dial)) << dial;
        ASSERT_EQ(frame(dial), frames[k]) << dial;
    }
}

void Level11Test::solveLock(const std::string& lock, const std::vector<int>& frames) {
    ASSERT_NO_FATAL_FAILURE(turnDials(lock, frames));
    advance(kLockResult);
}

void Level11Test::solveArrowBoard() {
    advance(kLockResult);
    // The taps count in pairs, one exchange each: 1 with 2, 4 with 7, 3 with 6 and 8 with 9.
    for (int tile : {1, 2, 4, 7, 3, 6, 8, 9})
        ASSERT_TRUE(tap("puzzlecarrow.s" + std::to_string(tile))) << "tile " << tile;
    advance(kLockResult);
}

}  // namespace levels::level11::test
