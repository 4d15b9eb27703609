// Level 13's wheels: one slot for three wheels, a count that rises with each and falls with each bell,
// bells that take a wheel only once all three are in hand, and the third bell opening the wheel puzzle.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

class Level13WheelsTest : public Level13Test {
  protected:
    std::string count() { return clip("inventory.obj5.wheel_txt").text(); }
    std::optional<int> slotOf(int item) { return room().inventory().slotOf(item); }
    void ringBell(int target) {
        ASSERT_TRUE(tap("inventory.obj5"));
        ASSERT_TRUE(tap("hitobj" + std::to_string(target)));
    }
};

TEST_F(Level13WheelsTest, OnlyTheFirstWheelTakesASlotAndTheCountFollowsEveryWheel) {
    startLevel();
    room().setFlag("opennumber");
    room().gotoView("s9");
    ASSERT_TRUE(tap("cupboard1.wheels5"));
    EXPECT_EQ(flag("ggcout"), 1);
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(slotOf(5), 1);
    ASSERT_TRUE(tap("cupboard1.object6"));
    EXPECT_EQ(slotOf(6), 2);

    room().setFlag("use3");
    room().gotoView("s5");
    ASSERT_TRUE(tap("wheelcups.wheels7"));
    EXPECT_EQ(flag("ggcout"), 2);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(slotOf(5), 1) << "a second wheel claims no slot of its own";
    EXPECT_EQ(slotOf(6), 2);
    EXPECT_FALSE(flag("ggvar"));

    // Two wheels in hand: a bell takes none.
    room().gotoView("s17");
    ringBell(6);
    EXPECT_FALSE(flag("use6"));
    EXPECT_EQ(flag("ggcout"), 2);
    EXPECT_TRUE(shown("inventory.obj5"));
}

TEST_F(Level13WheelsTest, EachBellTakesOneWheelAndTheThirdOpensThePuzzleOnce) {
    startLevel();
    room().setFlag("opennumber");
    room().gotoView("s9");
    ASSERT_TRUE(tap("cupboard1.wheels5"));
    room().setFlag("ggcout", 3);  // the other two wheels, taken elsewhere
    room().setFlag("ggvar");
    room().gotoView("s17");
    const int adverts = interstitials();

    ringBell(6);
    EXPECT_TRUE(flag("use6"));
    EXPECT_EQ(flag("ggcout"), 2);
    EXPECT_EQ(frame("wheelpuzz.bell1"), 2);
    EXPECT_EQ(room().heldItem(), 0) << "each bell needs item 5 selected again";
    ASSERT_TRUE(shown("inventory.obj5"));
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
}

}  // namespace
}  // namespace levels::level13::test
