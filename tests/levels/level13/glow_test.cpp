// Level 13's glow puzzle solved a second time: item 2 has already left, so the second solve takes no
// other item's slot; the cupboard opens again behind the blocker.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

class Level13GlowTest : public Level13Test {
  protected:
    void solveGlow() {
        room().gotoView("bg1");
        room().gotoView("s13");
        advance(300);
        for (int k = 1; k <= 9; ++k) ASSERT_TRUE(tap("puzzleeglow.s" + std::to_string(k)));
    }
};

TEST_F(Level13GlowTest, ASecondSolveLeavesTheOtherItemsInTheirSlots) {
    startLevel();
    room().setFlag("ph3");
    room().gotoView("s8");
    ASSERT_TRUE(tap("object2"));
    room().gotoView("s1");
    room().gotoView("s2");
    ASSERT_TRUE(tap("object1"));
    ASSERT_EQ(room().inventory().slotOf(2), 1);
    solveGlow();
    EXPECT_TRUE(flag("openglow"));
    EXPECT_FALSE(room().inventory().slotOf(2).has_value());
    EXPECT_EQ(room().inventory().slotOf(1), 1);
    advance(2200);
    ASSERT_TRUE(tap("boxcupboard.object9"));
    ASSERT_EQ(room().inventory().slotOf(9), 2);

    const int adverts = interstitials();
    solveGlow();
    EXPECT_EQ(room().inventory().slotOf(1), 1);
    EXPECT_EQ(room().inventory().slotOf(9), 2);
    EXPECT_TRUE(shown("inventory.obj1"));
    EXPECT_TRUE(shown("inventory.obj9"));
    EXPECT_EQ(interstitials(), adverts + 1);
    EXPECT_EQ(frame("boxcupboard"), 3);
    EXPECT_TRUE(shown("stop_mc"));
}

}  // namespace
}  // namespace levels::level13::test
