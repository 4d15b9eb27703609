// Level 11's start at every entry of the main wall, and its end: the key in the door, the end frame in
// "s22" and the level-complete page 1400 ms after the use, behind the blocker throughout.
#include <gtest/gtest.h>

#include "tests/levels/level11/level11_fixture.h"

namespace levels::level11::test {
namespace {

class Level11StartEndTest : public Level11Test {
  protected:
    // The key and item 3 in the bar, the lamps lit, and the door of "s21" reached from the lamp corner.
    void toTheDoor() {
        room().takeItem(3);
        room().takeItem(15);
        room().setFlag("use6");
        room().gotoView("s22");
        ASSERT_TRUE(tap("hita4"));
        ASSERT_EQ(view(), "s21");
    }
    engine::Clip& options() { return root->options(); }
};

TEST_F(Level11StartEndTest, OneClockHoweverOftenTheWallIsEntered) {
    startLevel();
    const engine::TimerId clock = root->tId(11);
    ASSERT_NE(clock, 0u);
    const int seconds = root->timeCount(11);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(tap("hit1"));
        ASSERT_NO_FATAL_FAILURE(back());
        advance(1);
        EXPECT_EQ(root->tId(11), clock);
    }
    advance(10000);
    EXPECT_NEAR(root->timeCount(11) - seconds, 10, 1) << "one tick a second";
}

// Every return to the wall takes the glows down; the item stays held and can still be used.
TEST_F(Level11StartEndTest, EveryReturnToTheWallClearsTheGlowButKeepsTheHeldItem) {
    startLevel();
    room().takeItem(3);
    room().takeItem(2);
    ASSERT_TRUE(tap("hit3"));
    ASSERT_NO_FATAL_FAILURE(select(2));
    ASSERT_TRUE(clip(item(2)).glow.has_value());
    ASSERT_TRUE(clip("inventory.pos2").glow.has_value());
    ASSERT_NO_FATAL_FAILURE(back());
    advance(1);
    for (const char* lit : {"inventory.obj2", "inventory.pos2", "inventory.obj3", "inventory.pos1"})
        EXPECT_FALSE(clip(lit).glow.has_value()) << lit;
    EXPECT_EQ(room().heldItem(), 2);
    ASSERT_TRUE(tap("hit3"));
    ASSERT_TRUE(tap("hitobj1"));
    EXPECT_EQ(flag("use1"), 1) << "the held item still works";
}

TEST_F(Level11StartEndTest, TheKeyEndsTheLevelBehindTheBlockerAfter1400Ms) {
    startLevel();
    advance(4000);  // a score of its own
    ASSERT_NO_FATAL_FAILURE(toTheDoor());
    ASSERT_NO_FATAL_FAILURE(use(15, "hitobj7"));
    const engine::Millis used = runtime().now();
    const int calls = interstitials();
    bool endFrameSeen = false;
    while (root->currentLabel() == "addlevel" && runtime().now() - used < 3000) {
        EXPECT_TRUE(shown("stop_mc")) << runtime().now() - used << " ms after the use";
        if (view() == "s22") {
            endFrameSeen = true;
            EXPECT_EQ(frame("escapeway"), 4);
            EXPECT_FALSE(shown("backbtn"));
            EXPECT_FALSE(options().visible);
            // Nothing the end frame shows takes a press.
            EXPECT_FALSE(tap("bulbss.zoomclue"));
            EXPECT_FALSE(tap(item(3)));
            EXPECT_EQ(view(), "s22");
            EXPECT_EQ(room().heldItem(), 0);
        }
        advance(runtime().tickInterval());
    }
    EXPECT_TRUE(endFrameSeen);
    EXPECT_EQ(root->currentLabel(), "escapepage");
    EXPECT_NEAR(static_cast<double>(runtime().now() - used), 1400.0,
                static_cast<double>(runtime().tickInterval()));
    EXPECT_EQ(root->tId(11), 0u);
    EXPECT_GT(root->gameScore(11), 0);
    EXPECT_EQ(interstitials(), calls) << "the door's own advert came with the use";
}

// The options panel opened during the door and closed on the level-complete page restarts no clock.
TEST_F(Level11StartEndTest, TheOptionsPanelClosedAfterTheEndRestartsNoClock) {
    startLevel();
    advance(5000);
    ASSERT_NO_FATAL_FAILURE(toTheDoor());
    ASSERT_NO_FATAL_FAILURE(use(15, "hitobj7"));
    advance(300);
    ASSERT_TRUE(tapClip(options()));
    advance(2000);
    ASSERT_EQ(root->currentLabel(), "escapepage");
    const int seconds = root->timeCount(11);
    engine::Clip* close = root->find("optionsPanel.closeOp");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(tapClip(*close));
    advance(20000);
    EXPECT_EQ(root->tId(11), 0u);
    EXPECT_EQ(root->timeCount(11), seconds);
}

}  // namespace
}  // namespace levels::level11::test
