// Level 13's wheels: one slot for three wheels, a count that rises with each and falls with each bell,
// bells that take a wheel only once all three are in hand, and the third bell opening the wheel puzzle.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

class Level13WheelsTest : public Level13Test {
  protected:
    std::string count() { return clip("inventory.obj5.wheel_txt").text(); }
    void ringBell(int target) { use(5, "hitobj" + std::to_string(target)); }
    // The first wheel and item 6 from the number cupboard.
    void takeFirstWheel() {
        room().setFlag("opennumber");
        visit("s9");
        ASSERT_TRUE(tap("cupboard1.wheels5"));
        ASSERT_TRUE(tap("cupboard1.object6"));
    }
};

TEST_F(Level13WheelsTest, OnlyTheFirstWheelTakesASlotAndTheCountFollowsEveryWheel) {
    start();
    takeFirstWheel();
    EXPECT_EQ(flag("ggcout"), 1);
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(slotOf(5), 1);
    EXPECT_EQ(slotOf(6), 2);

    setFlags({"use3"});
    visit("s5");
    ASSERT_TRUE(tap("wheelcups.wheels7"));
    EXPECT_EQ(flag("ggcout"), 2);
    EXPECT_EQ(count(), "2");
    EXPECT_FALSE(flag("ggvar"));

    // Two wheels in hand: a bell takes none.
    visit("s17");
    ringBell(6);
    EXPECT_FALSE(flag("use6"));
    EXPECT_EQ(flag("ggcout"), 2);
    EXPECT_TRUE(shown("inventory.obj5"));

    // The third from the chest, open once the count is solved: its box stands open at the next opening.
    setFlags({"ph7"});
    visit("s13");
    ASSERT_TRUE(tap("boxcupboard.object9"));
    room().setFlag("opengear");
    openPanel(9);
    closePanel(5);
    openPanel(9);
    ASSERT_TRUE(tap("panel5_mc.boxx.wheels6"));
    EXPECT_EQ(flag("ggcout"), 3);
    EXPECT_EQ(count(), "3");
    EXPECT_TRUE(flag("ggvar"));
    EXPECT_EQ(slotOf(5), 1) << "later wheels claim no slot of their own";
    EXPECT_EQ(slotOf(6), 2);
    EXPECT_EQ(slotOf(9), 3);
    EXPECT_EQ(room().findFreeSlot(), 4) << "the slots marked taken are the ones the items hold";
}

TEST_F(Level13WheelsTest, EachBellTakesOneWheelAndTheThirdOpensThePuzzleOnce) {
    start();
    takeFirstWheel();
    room().setFlag("ggcout", 3);  // the other two wheels, taken elsewhere
    room().setFlag("ggvar");
    visit("s17");
    const int adverts = interstitials();

    ringBell(6);
    EXPECT_TRUE(flag("use6"));
    EXPECT_EQ(flag("ggcout"), 2);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(frame("wheelpuzz.bell1"), 2);
    EXPECT_FALSE(shown("hitobj6"));
    EXPECT_EQ(room().heldItem(), 0) << "each bell needs item 5 selected again";
    EXPECT_EQ(slotOf(5), 1);

    ringBell(7);
    EXPECT_EQ(frame("wheelpuzz"), 1);
    EXPECT_EQ(interstitials(), adverts);
    ringBell(8);
    EXPECT_EQ(flag("ggcout"), 0);
    EXPECT_EQ(frame("wheelpuzz"), 2);
    EXPECT_EQ(interstitials(), adverts + 1);
    EXPECT_FALSE(shown("inventory.obj5"));
    EXPECT_FALSE(slotOf(5).has_value());
    EXPECT_EQ(slotOf(6), 1) << "the bar closed the gap";
}

}  // namespace
}  // namespace levels::level13::test
