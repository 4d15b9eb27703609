// The way out of level 6: the computer of "zoom38", the way out that leaving the view stops, and the door
// that ends the level once.
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

class Level6ExitTest : public Level6Test {
  protected:
    // From the click on the computer, display frame by display frame until the room leaves "zoom38".
    bool playsToTheDoor() {
        for (int i = 0; i < 40 && view() == "zoom38"; ++i) advance(tick());
        return view() == "zoom40";
    }
};

TEST_F(Level6ExitTest, TheComputerWakesOnlyOnTheVisitAfterTheBattery) {
    playTo("# The battery into the phone");
    visit("zoom38");
    ASSERT_TRUE(tap("cpu"));
    EXPECT_EQ(flag("gap15"), 0) << "before item 41";
    use(41, "mob.hitstobj37");
    advance(300);
    ASSERT_TRUE(tap("cpu"));
    EXPECT_EQ(flag("gap15"), 0) << "in the visit that used item 41";
    advance(300);
    ASSERT_EQ(view(), "zoom37");
    visit("zoom38");
    ASSERT_TRUE(tap("cpu"));
    EXPECT_EQ(flag("gap15"), 1);
    EXPECT_TRUE(clip("turn").isPlaying());
    EXPECT_EQ(frame("turn"), 2);
    EXPECT_EQ(frame("cor"), 2);
    EXPECT_FALSE(shown("stop_mc")) << "no blocker covers the way out";
}

TEST_F(Level6ExitTest, TheWayOutTakesAboutThreeQuartersOfASecond) {
    playTo("# Back at the desk");
    visit("zoom38");
    ASSERT_TRUE(tap("cpu"));
    const engine::Millis start = runtime().now();
    ASSERT_TRUE(playsToTheDoor());
    EXPECT_NEAR(static_cast<double>(runtime().now() - start), 750.0, 1.5 * static_cast<double>(tick()));
}

TEST_F(Level6ExitTest, LeavingBeforeTheDoorStopsTheWayOutAndALaterClickPlaysItAgain) {
    playTo("# Back at the desk");
    visit("zoom38");
    ASSERT_TRUE(tap("cpu"));
    advance(400);
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "zoom37");
    advance(2000);
    EXPECT_EQ(view(), "zoom37");
    EXPECT_EQ(flag("gap16"), 1);
    EXPECT_EQ(frame("phone.rot"), 8);
    EXPECT_EQ(frame("phone.green"), 20);
    // The wall shows both blockers until its start takes them down 10 ms later.
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1");
    EXPECT_EQ(frame("dup"), 2);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_TRUE(shown("panel_stop_mc"));
    advance(10);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_FALSE(shown("panel_stop_mc"));
    visit("zoom38");
    ASSERT_TRUE(tap("cpu"));
    EXPECT_EQ(frame("turn"), 2);
    ASSERT_TRUE(playsToTheDoor());
}

TEST_F(Level6ExitTest, TheDoorEndsTheLevelBehindTheBlocker) {
    playTo("# Back at the desk");
    visit("zoom38");
    ASSERT_TRUE(tap("cpu"));
    ASSERT_TRUE(playsToTheDoor());
    EXPECT_EQ(frame("door"), 2);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_FALSE(root->options().visible);
    EXPECT_EQ(frame("ww"), 2) << "the card holder seen from the door";
    EXPECT_EQ(frame("ffly"), 3);
    EXPECT_GT(root->gameScore(6), 0);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(500);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

}  // namespace
}  // namespace levels::level06::test
