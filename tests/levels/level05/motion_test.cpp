// The shake of the little house on zoom22 and the device's motion: the readings keep the shaken house
// open while its view is shown and change nothing anywhere else; the room listens once, from its first
// start until it leaves the stage.
#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5Motion : public Level5Test {
  protected:
    void reading() { fakes().accelerometer.fire(); }
    std::size_t listeners() const { return fakes().accelerometer.listeners(); }
};

TEST_F(Level5Motion, TheShakeTakesSixStepsUnderTheBlockerAndOpensTheHouse) {
    startLevel();
    setFlags({"use3"});
    visit("zoom22");
    ASSERT_EQ(frame("home"), 2);
    EXPECT_FALSE(shown("stop_mc"));
    ASSERT_TRUE(tap("home.shak"));
    for (int f = 3; f <= 8; ++f) {
        EXPECT_EQ(frame("home"), f);
        EXPECT_TRUE(shown("stop_mc"));
        reading();  // before the end of the shake a reading changes nothing
        EXPECT_EQ(frame("home"), f);
        advance(300);
    }
    EXPECT_EQ(frame("home"), 9);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_EQ(flag("gap6"), 1);
    EXPECT_EQ(flag("gap25"), 1);
    EXPECT_TRUE(clip("home.thing6").handCursor);
    take("home.thing6");
    EXPECT_EQ(flag("th6"), 1);
}

TEST_F(Level5Motion, LaterVisitsShowTheHouseOpenAtOnceWithItem6UntilItIsTaken) {
    startLevel();
    setFlags({"use3", "gap6", "gap25"});
    visit("zoom22");
    EXPECT_EQ(frame("home"), 9);
    EXPECT_FALSE(shown("ccc2"));
    EXPECT_TRUE(shown("home.thing6"));
    take("home.thing6");
    visit("zoom22");
    EXPECT_EQ(frame("home"), 9);
    EXPECT_FALSE(shown("home.thing6"));
}

TEST_F(Level5Motion, AReadingKeepsTheShakenHouseOpenOnlyWhileItsViewIsShown) {
    startLevel();
    setFlags({"use3"});
    visit("zoom22");
    reading();
    EXPECT_EQ(frame("home"), 2) << "a reading never starts the shake";
    // Past its open frame, the house comes back to it with a reading once shaken (gap25), not before.
    setFlags({"gap6"});
    room().childToFrame("home", 10);
    reading();
    EXPECT_EQ(frame("home"), 10);
    setFlags({"gap25"});
    reading();
    EXPECT_EQ(frame("home"), 9);
    // Elsewhere the readings do nothing.
    toWall();
    EXPECT_EQ(frame("hme"), 8);
    reading();
    EXPECT_EQ(frame("hme"), 8);
    EXPECT_EQ(view(), "bg1");
}

TEST_F(Level5Motion, OneListenerAndOneClockPerRoomHoweverOftenTheWallIsEntered) {
    EXPECT_EQ(listeners(), 0u);
    startLevel();
    EXPECT_EQ(listeners(), 1u);
    EXPECT_TRUE(level().listening());
    for (int i = 0; i < 3; ++i) {
        visit("zoom1");
        toWall();
    }
    EXPECT_EQ(listeners(), 1u);
    const int before = root->timeCount(5);
    advance(3000);
    EXPECT_EQ(root->timeCount(5), before + 3);
}

TEST_F(Level5Motion, ALevelLeftThroughTheOptionsPanelNoLongerListens) {
    startLevel();
    setFlags({"use3", "gap6", "gap25"});
    visit("zoom22");
    ASSERT_TRUE(tapClip(*root->find("options")));
    advance(500);
    ASSERT_TRUE(tapClip(*root->find("optionsPanel.levelSelectBtn")));
    advance(1);
    EXPECT_EQ(listeners(), 0u);
    EXPECT_FALSE(level().listening());
    reading();  // the left room still exists in bgClip; nothing of it answers
    EXPECT_EQ(level().currentView(), "zoom22");
}

}  // namespace
}  // namespace levels::level05::test
