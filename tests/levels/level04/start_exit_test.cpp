// Level 4's start and end: the bar ready at the first entry of "bg1", the delayed start that leaves an
// open panel's blocker up, one clock however often "bg1" is entered, and the door that ends the level once,
// 300 ms after the key, also when the player has left its view.
#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

class Level4StartExitTest : public Level4Test {};

TEST_F(Level4StartExitTest, AButtonTakenBeforeTheDelayedStartStaysInTheBar) {
    playTo("bureau");
    restart();
    // Up to the level host, then the button on the wall at once.
    for (const player::Command& c : walkthrough_.commands) {
        if (c.text == "expect view bg1") break;
        std::string failure;
        ASSERT_TRUE(player_->execute(c, failure)) << c.text << ": " << failure;
    }
    ASSERT_EQ(view(), "bg1");
    ASSERT_TRUE(tap("ak.thing11"));
    wait(100);
    EXPECT_TRUE(room().started());
    EXPECT_EQ(slotOf(10), 1);
    EXPECT_TRUE(shown("storagedevice.obj10"));
}

TEST_F(Level4StartExitTest, ALaterStartLeavesAPanelOpenedMeanwhileWithItsBlocker) {
    startLevel();
    room().takeItem(1);
    ASSERT_TRUE(tap("next_btn"));
    ASSERT_TRUE(tap("prev_btn"));
    select(1);  // within the 100 ms before the start
    wait(100);
    EXPECT_TRUE(room().panelOpen());
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_TRUE(clip("ophide").visible);
    wait(500);
    closePanel("closeMc1");
    EXPECT_FALSE(shown("panel_stop_mc"));
    ASSERT_TRUE(tap("next_btn"));
    ASSERT_TRUE(tap("prev_btn"));
    wait(100);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_FALSE(shown("tmc"));
    EXPECT_FALSE(shown("tmc1"));
}

TEST_F(Level4StartExitTest, TheClockStartsOnceHoweverOftenTheFirstWallIsEntered) {
    startLevel();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(tap("next_btn"));
        ASSERT_TRUE(tap("prev_btn"));
        wait(100);
    }
    const int before = root->timeCount(4);
    wait(3000);
    EXPECT_EQ(root->timeCount(4), before + 3);
}

TEST_F(Level4StartExitTest, TheDoorEndsTheLevel300MsAfterTheKeyOnceEvenWhenThePlayerLeaves) {
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving zoom43 at once" : "staying");
        restart();
        playTo("door");
        walk("bg2", {"hit3", "hitt9"});
        ASSERT_EQ(view(), "zoom43");
        const int ads = interstitials();
        use(33, "hitstobj17");
        EXPECT_EQ(flag("use27"), 1);
        EXPECT_EQ(frame("ldoor1"), 2);
        EXPECT_EQ(interstitials(), ads + 1);
        EXPECT_TRUE(shown("back_btn"));
        if (leave) {
            ASSERT_TRUE(tap("back_btn"));
            EXPECT_EQ(view(), "zoom42");
            EXPECT_FALSE(shown("hitt9")) << "zoom43 is closed from now on";
            EXPECT_EQ(frame("ldoor"), 2);
        }
        wait(299);
        EXPECT_TRUE(shown("back_btn"));
        EXPECT_TRUE(shown("storagedevice"));
        wait(1);
        EXPECT_FALSE(shown("back_btn"));
        EXPECT_FALSE(shown("storagedevice"));
        EXPECT_FALSE(shown("next_inv"));
        EXPECT_FALSE(shown("prev_inv"));
        EXPECT_FALSE(clip("options").visible);
        EXPECT_GT(root->gameScore(4), 0);
        wait(499);
        EXPECT_EQ(root->currentLabel(), "addlevel");
        wait(1);
        EXPECT_EQ(root->currentLabel(), "escapepage");
        wait(2000);
        EXPECT_EQ(root->currentLabel(), "escapepage");
    }
}

}  // namespace
}  // namespace levels::level04::test
