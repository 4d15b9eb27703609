// Level 13's glow puzzle takes item 2 out of the bar itself: held, it is held no more and its slot glows
// no more; solved a second time, it takes no other item's slot, and the cupboard opens again behind the
// blocker.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

class Level13GlowTest : public Level13Test {
  protected:
    void solveGlow() {
        visit("s13");
        advance(300);
        for (int k = 1; k <= 9; ++k) ASSERT_TRUE(tap("puzzleeglow.s" + std::to_string(k)));
    }
    void takeGlowStoneAndFlowerBox() {
        visit("s8");
        ASSERT_TRUE(tap("object2"));
        visit("s2");
        ASSERT_TRUE(tap("object1"));
        ASSERT_EQ(slotOf(2), 1);
    }
};

TEST_F(Level13GlowTest, TheGlowStoneHeldAtTheLastKeyIsHeldNoMore) {
    start();
    room().setFlag("ph3");
    takeGlowStoneAndFlowerBox();
    visit("s13");
    advance(300);
    select(2);
    for (int k = 1; k <= 9; ++k) ASSERT_TRUE(tap("puzzleeglow.s" + std::to_string(k)));
    ASSERT_TRUE(flag("openglow"));
    EXPECT_FALSE(slotOf(2).has_value());
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_EQ(slotOf(1), 1) << "the flower box moves onto the stone's slot";
    EXPECT_FALSE(room().inventory().slotClip(1)->glow.has_value()) << "and does not look selected";
}

TEST_F(Level13GlowTest, ASecondSolveLeavesTheOtherItemsInTheirSlots) {
    start();
    room().setFlag("ph3");
    takeGlowStoneAndFlowerBox();
    solveGlow();
    EXPECT_TRUE(flag("openglow"));
    EXPECT_FALSE(slotOf(2).has_value());
    EXPECT_EQ(slotOf(1), 1);
    advance(2200);
    ASSERT_TRUE(tap("boxcupboard.object9"));
    ASSERT_EQ(slotOf(9), 2);

    const int adverts = interstitials();
    solveGlow();
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(slotOf(9), 2);
    EXPECT_TRUE(shown("inventory.obj1"));
    EXPECT_TRUE(shown("inventory.obj9"));
    EXPECT_EQ(room().findFreeSlot(), 3);
    EXPECT_EQ(interstitials(), adverts + 1);
    EXPECT_EQ(frame("boxcupboard"), 3);
    EXPECT_TRUE(shown("stop_mc"));
    advance(2200);
    EXPECT_EQ(frame("boxcupboard"), 4);
    EXPECT_FALSE(shown("boxcupboard.object9")) << "taken once, never offered again";
}

}  // namespace
}  // namespace levels::level13::test
