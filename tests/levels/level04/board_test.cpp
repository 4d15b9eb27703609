// Level 4's ball board in "zoom12": the shell's shuffle deals it at every build; two tiles clicked in turn
// swap their balls; the board in order opens its compartment (item 6).
#include <algorithm>

#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

class Level4BoardTest : public Level4Test {
  protected:
    void SetUp() override {
        startLevel();
        enter();
    }
    void enter() {
        walk("bg2");
        ASSERT_TRUE(tap("hit4"));
        ASSERT_EQ(view(), "zoom12");
    }
    std::string tile(int k) { return "ballpuz.pp" + std::to_string(k); }
    std::vector<int> deal() {
        std::vector<int> frames;
        for (int k = 1; k <= 9; ++k) frames.push_back(frame(tile(k)));
        return frames;
    }
    void dealInOrder() {
        for (int k = 1; k <= 9; ++k) room().childToFrame("puzzball." + tile(k), k);
    }
};

TEST_F(Level4BoardTest, TheShellsShuffleDealsTheBoard) {
    std::vector<int> frames = deal();
    std::vector<int> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(flag("open14"), 0);
}

TEST_F(Level4BoardTest, TheWalkthroughsSeedDealsWhatItsScriptSolves) {
    restart();
    playTo("board");
    ASSERT_TRUE(tap("hit4"));
    EXPECT_EQ(deal(), (std::vector<int>{6, 7, 9, 3, 4, 5, 8, 2, 1}));
}

TEST_F(Level4BoardTest, ABoardDealtInOrderOpensAtTheFirstClick) {
    dealInOrder();
    EXPECT_EQ(flag("open14"), 0) << "nothing tests the board before a click";
    const int ads = interstitials();
    ASSERT_TRUE(tap(tile(5)));
    EXPECT_EQ(flag("open14"), 1);
    EXPECT_EQ(frame("puzzball"), 2);
    EXPECT_EQ(interstitials(), ads + 1);
    ASSERT_TRUE(tap("puzzball.thing6"));
    EXPECT_GT(slotOf(6), 0);
}

TEST_F(Level4BoardTest, ATileClickedAgainDropsTheSelection) {
    dealInOrder();
    room().childToFrame("puzzball." + tile(1), 2);
    room().childToFrame("puzzball." + tile(2), 1);  // only 1 and 2 out of place
    ASSERT_TRUE(tap(tile(3)));
    ASSERT_TRUE(tap(tile(3)));  // selected, then dropped
    ASSERT_TRUE(tap(tile(1)));  // selects tile 1: no swap with tile 3
    EXPECT_EQ(frame(tile(3)), 3);
    EXPECT_EQ(frame(tile(1)), 2);
    EXPECT_EQ(flag("open14"), 0);
    ASSERT_TRUE(tap(tile(2)));  // swaps 1 and 2: in order
    EXPECT_EQ(flag("open14"), 1);
}

TEST_F(Level4BoardTest, LeavingHalfDoneGivesANewDealWithNoTileSelected) {
    const std::vector<int> first = deal();
    ASSERT_TRUE(tap(tile(1)));
    ASSERT_TRUE(tap(tile(2)));  // one swap
    ASSERT_TRUE(tap(tile(4)));  // and a tile selected
    ASSERT_TRUE(tap("back_btn"));
    wait(1);
    ASSERT_TRUE(tap("hit4"));
    const std::vector<int> second = deal();
    EXPECT_NE(second, first);
    ASSERT_TRUE(tap(tile(6)));  // a fresh selection: nothing swaps yet
    EXPECT_EQ(deal(), second);
}

TEST_F(Level4BoardTest, TheSolvedBoardStaysOpenInItsViewAndOnTheWall) {
    dealInOrder();
    ASSERT_TRUE(tap(tile(1)));
    const int ads = interstitials();
    enter();
    EXPECT_EQ(frame("puzzball"), 2);
    EXPECT_TRUE(shown("puzzball.thing6"));
    EXPECT_EQ(interstitials(), ads);
    ASSERT_TRUE(tap("puzzball.thing6"));
    walk("bg2");
    EXPECT_EQ(frame("bgpuz"), 2);
    enter();
    EXPECT_FALSE(shown("puzzball.thing6"));
}

}  // namespace
}  // namespace levels::level04::test
