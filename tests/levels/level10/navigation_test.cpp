// Getting about level 10: every close-up returns to its own parent, whichever way it was reached, and
// the two children named hitc do their own jobs.
#include "tests/levels/level10/road.h"

namespace levels::level10::test {
namespace {

class Level10NavigationTest : public Level10Road {
  protected:
    void back() { ASSERT_TRUE(tap("backbtn")) << "back from " << view(); }
};

// Hotspot n is checked against entry n - 1 of the table, which follows the hotspots and not the
// view numbers: hit7 opens s43 and hit8 opens s7.
TEST_F(Level10NavigationTest, EachHotspotOpensItsCloseUpAndBackReturnsToTheWall) {
    startLevel();
    const char* const zoomarr[] = {"s1",  "s2", "s3", "s4",  "s5",  "s6",
                                   "s43", "s7", "s8", "s12", "s13", "s16"};
    for (int n = 1; n <= 12; ++n) {
        ASSERT_TRUE(tap("hit" + std::to_string(n)));
        EXPECT_EQ(view(), zoomarr[n - 1]) << "hit" << n;
        back();
        EXPECT_EQ(view(), "bg1");
    }
    EXPECT_TRUE(room().backStack().empty());
}

TEST_F(Level10NavigationTest, CloseUpsOfCloseUpsReturnToTheirParents) {
    startLevel();
    struct Case {
        const char* label;
        std::vector<const char*> backs;  // the views each back press leads to
    };
    const Case cases[] = {
        {"s11", {"s8", "bg1"}},
        {"s15", {"s16", "bg1"}},
        {"s20", {"s43", "bg1"}},
    };
    // visit goes in through the parent, for example hit9 and then hita for s11, so the first back
    // must show s8 and the second the wall.
    for (const Case& c : cases) {
        visit(c.label);
        for (const char* to : c.backs) {
            back();
            EXPECT_EQ(view(), to) << "back from " << c.label;
        }
    }
}

// The way in is hit9 and then brownpot.botkey, so it passes through s8, yet one back press must
// lead to the wall and not to s8.
TEST_F(Level10NavigationTest, ThePotsBaseOpenedFromTheBrownPotReturnsToTheWall) {
    playTo(Pot);
    visit("s10");
    back();
    EXPECT_EQ(view(), "bg1");
}

// The views run s2, s4, s18 and s4 again, and the room itself makes both changes to s4. A single
// back press must still reach the wall without replaying them.
TEST_F(Level10NavigationTest, APuzzleThatJumpsLeavesOneBackToTheJumpsParent) {
    playTo(Sofa);
    visit("s2");
    use(1, "hitobj1");
    ASSERT_TRUE(tap("redbut1.buttt"));
    advance(900);
    ASSERT_TRUE(tap("photoframe3.zoomswap"));
    ASSERT_EQ(view(), "s18");
    solveSwapTiles("puzzleb1");
    advance(300);
    ASSERT_EQ(view(), "s4");
    back();
    EXPECT_EQ(view(), "bg1");
}

TEST_F(Level10NavigationTest, TheJumpAndTheStarChartsButtonAreTwoChildren) {
    playTo(Colours);
    visit("s43");
    EXPECT_FALSE(exists("starpuz.hitc"));
    ASSERT_TRUE(tap("hitc"));
    EXPECT_EQ(view(), "s20");
    solveBandPairs("puzzleb5");
    ASSERT_EQ(view(), "s43");
    // The solved colours hide the jump; the chart's own button plays the chart.
    EXPECT_FALSE(shown("hitc"));
    ASSERT_TRUE(shown("starpuz.hitc"));
    ASSERT_TRUE(tap("starpuz.hitc"));
    // Staying in s43 shows that the press did not reach the jump, which would have opened s20.
    EXPECT_EQ(view(), "s43");
    EXPECT_TRUE(clip("starpuz").isPlaying());
}

TEST_F(Level10NavigationTest, ManyEntriesLeaveOneHandlerPerChild) {
    playTo(Sofa);
    // Five entries come before the single use, so a handler added again at each entry would run
    // several times on that one tap.
    for (int i = 0; i < 5; ++i) visit("s2");
    use(1, "hitobj1");
    EXPECT_EQ(flag("use1"), 1);
    EXPECT_FALSE(room().inventory().slotOf(1));
    EXPECT_TRUE(room().inventory().slotOf(2)) << "item 2 moved down into slot 1";
    EXPECT_EQ(*room().inventory().slotOf(2), 1);
}

}  // namespace
}  // namespace levels::level10::test
