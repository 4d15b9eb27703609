// The level select strip: its page positions, the exact-position arrow rules and the open tiles.
#include "shell/level_strip.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace shell::test {
namespace {

using Strip = ShellTest;

// From page 2 on, page p lies at -1000 * (p - 1), so page 9 is at -8000; page 1 is the exception
// at 60. Two levels share a page: (5 + 1) / 2 and (6 + 1) / 2 both give 3.
TEST(StripPages, PositionsAndPagesOfLevels) {
    const double xs[] = {60, -1000, -2000, -3000, -4000, -5000, -6000, -7000, -8000};
    for (int page = 1; page <= 9; ++page) EXPECT_EQ(LevelStrip::pageX(page), xs[page - 1]);
    for (int level = 1; level <= 18; ++level) EXPECT_EQ(LevelStrip::pageOf(level), (level + 1) / 2);
    EXPECT_EQ(LevelStrip::pageOf(17), 9);
    EXPECT_EQ(LevelStrip::pageOf(1), 1);
}

// An open tile is on frame 2, takes presses and has the hand cursor; a closed one is on frame 1
// with neither. The strip opens on page 9 although its tiles, 17 and 18, are still closed.
TEST_F(Strip, FirstVisitOpensOnTheLastPageWithTheFirstFourteenTilesOpen) {
    toLevelSelect();
    engine::Clip& strip = clip("coml.comlevel");
    EXPECT_EQ(strip.x, -8000);
    EXPECT_EQ(strip.y, -24.9);
    EXPECT_TRUE(shown("nextlevel"));
    EXPECT_FALSE(shown("prevlevel"));
    for (int n = 1; n <= 18; ++n) {
        engine::Clip& tile = clip("coml.comlevel.levl" + std::to_string(n));
        EXPECT_EQ(tile.currentFrame(), n <= 14 ? 2 : 1) << n;
        EXPECT_EQ(tile.hasHandlers(engine::Event::Down), n <= 14) << n;
        EXPECT_EQ(tile.handCursor, n <= 14) << n;
    }
    // The shown page's tiles are on the stage; the others lie wholly outside it.
    for (int n = 1; n <= 18; ++n) {
        const engine::Rect b = clip("coml.comlevel.levl" + std::to_string(n)).stageBounds();
        const bool inside = b.left >= 0 && b.right() <= 1200;
        const bool outside = b.right() <= 0 || b.left >= 1200;
        EXPECT_TRUE(n >= 17 ? inside : outside) << n;
    }
}

// "nextlevel" leads to the lower page number and so moves the strip to the right, and "prevlevel"
// goes back. Each arrow is hidden at the end it leads to.
TEST_F(Strip, PagingToTheFirstPageAndBackIgnoringPressesWhileMoving) {
    toLevelSelect();
    engine::Clip& strip = clip("coml.comlevel");
    for (int page = 8; page >= 1; --page) {
        tap("nextlevel");
        advance(500);
        // Half of the one-second move has passed. The position must lie strictly between the two
        // pages, -8000 and -7000 in the first round, which proves that the presses below come
        // during the move.
        const double midway = strip.x;
        // Still moving: neither arrow does anything.
        tap("prevlevel");
        // Left out on the move to page 1, where "nextlevel" is not shown.
        if (page != 1) tap("nextlevel");
        advance(500);
        EXPECT_GT(midway, LevelStrip::pageX(page + 1));
        EXPECT_LT(midway, LevelStrip::pageX(page));
        // Compared exactly, since the arrows depend on exact positions. It also shows that the
        // presses in between neither added a move nor turned it round.
        EXPECT_EQ(strip.x, LevelStrip::pageX(page)) << "page " << page;
        EXPECT_EQ(shown("nextlevel"), page != 1);
        EXPECT_TRUE(shown("prevlevel"));
    }
    tap("prevlevel");
    advance(1000);
    EXPECT_EQ(strip.x, -1000);
    EXPECT_TRUE(shown("nextlevel"));
    // The single step above reached page 2, so seven more lead to page 9.
    for (int page = 3; page <= 9; ++page) {
        tap("prevlevel");
        advance(1000);
        EXPECT_EQ(strip.x, LevelStrip::pageX(page));
    }
    EXPECT_FALSE(shown("prevlevel"));
    EXPECT_TRUE(shown("nextlevel"));
}

// The page follows the level last started, not the furthest one open. From a middle page both
// directions are possible, so both arrows show.
TEST_F(Strip, OpensOnThePageOfTheLevelChosenLast) {
    toLevelSelect();
    startLevel(5);
    tap("options");
    advance(500);
    tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(clip("coml.comlevel").x, -2000) << "page 3 holds levels 5 and 6";
    EXPECT_TRUE(shown("nextlevel"));
    EXPECT_TRUE(shown("prevlevel"));
}

TEST_F(Strip, AllTilesOpenOnceSelectCntPassesEighteen) {
    // One more than the last level. Tile 18 can then be pressed straight away, because the strip
    // opens on its page.
    fakes().store.set("selectCnt", 19);
    toLevelSelect();
    for (int n = 1; n <= 18; ++n) EXPECT_EQ(clip("coml.comlevel.levl" + std::to_string(n)).currentFrame(), 2);
    tap("coml.comlevel.levl18");
    EXPECT_EQ(screen(), "addlevel");
    EXPECT_EQ(root->lev, 18);
}

}  // namespace
}  // namespace shell::test
