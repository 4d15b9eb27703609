// The room's start (once per room object) and its finish through the exit clip.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/room/fixture_room10.h"

namespace room::test {
namespace {

// Going back to the wall runs start steps again, but the clock and the bar belong to the first
// start only.
TEST_F(Room10Test, FiveReturnsToTheWallStartTheClockOnceAndKeepTheBar) {
    EXPECT_TRUE(room().started());
    // Kept for the comparison after the loop; a clock started again would have another id.
    const engine::TimerId clock = root->tId(10);
    EXPECT_NE(clock, 0u);
    EXPECT_FALSE(clip("panel_stop").visible) << "the first start hides the panel blocker";
    takeAllOfS1();
    for (int i = 0; i < 5; ++i) {
        tap("hit2");
        // Both blockers are raised by hand, so that each return has something to hide.
        clip("stop_mc").visible = true;
        root->ophide().visible = true;
        // Called directly, as a tap could be stopped by the blockers just raised.
        room().goBack();
        advance(0);
        EXPECT_FALSE(clip("stop_mc").visible) << "return " << i;
        EXPECT_FALSE(root->ophide().visible) << "return " << i;
    }
    EXPECT_EQ(root->tId(10), clock);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(room().inventory().slotOf(n), n);
    advance(3000);
    // 3000 ms give 3 ticks; a second clock counting alongside would give more.
    EXPECT_EQ(root->timeCount(10), 3) << "one clock, one tick a second";
}

TEST_F(Room10Test, LevelsTenAndElevenClearTheGlowsAtEveryStartButKeepTheHeldItem) {
    takeAllOfS1();
    tap("inventory.obj2");
    tap("hit2");
    tap("backbtn");
    advance(0);
    EXPECT_FALSE(item(2).glow.has_value());
    // After a return the item is held without any glow to show it.
    EXPECT_EQ(room().heldItem(), 2);
}

class EndTest : public Room10Test {
  protected:
    // Item 4 on the door's target sends the door to its lead-in frame.
    void openTheDoor() {
        // Put straight into the bar, without a pick-up in the scene.
        room().storeItem(4);
        tap("hit3");
        tap("inventory.obj4");
        ASSERT_TRUE(tap("hitobj3"));
        ASSERT_EQ(clip("door").currentFrame(), 2);
    }
};

TEST_F(EndTest, TheExitLocksTheRoomScoresAndLeavesForTheScorePage) {
    // Counted before the door opens, so that the one write covers everything from there to the end
    // of the level.
    const int flushes = fakes().store.flushes();
    openTheDoor();
    // The lead-in takes 300 ms, from frame 2 to frame 3, and the exit begins there.
    advance(300);
    EXPECT_EQ(clip("door").currentFrame(), 3);
    EXPECT_FALSE(clip("backbtn").visible);
    EXPECT_FALSE(root->options().visible);
    EXPECT_FALSE(clip("stop_mc").visible) << "level 10 shows no blocker at its end";
    // One write, so a kill cannot keep the level's time and tile without its score.
    EXPECT_EQ(fakes().store.flushes(), flushes + 1) << "progress saved once";
    // What was written equals what is in memory, so nothing was changed after the write.
    EXPECT_EQ(fakes().store.flushed(), fakes().store.values()) << "with the score in it";
    EXPECT_EQ(root->tId(10), 0u) << "scored: the clock stops";
    advance(799);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(1);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

TEST_F(EndTest, LeavingTheViewDuringTheLeadInStillEndsTheLevelOnce) {
    openTheDoor();
    advance(100);
    room().gotoView("bg1");
    const int flushes = fakes().store.flushes();
    // 100 + 200 ms complete the 300 ms lead-in, though the door's view has been left.
    advance(200);
    EXPECT_GT(fakes().store.flushes(), flushes);
    EXPECT_EQ(root->tId(10), 0u);
    const int ended = fakes().store.flushes();
    // A direct second call after the end has run must write nothing more.
    room().endLevel();
    EXPECT_EQ(fakes().store.flushes(), ended) << "the end runs once";
    advance(800);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

TEST_F(EndTest, ARoomDroppedDuringTheFinishDoesNotMoveTheRootLater) {
    openTheDoor();
    // 300 ms of lead-in and 100 ms of the 800 ms finish, so the move to the score page is still
    // pending.
    advance(400);
    root->jumpTo("levelpage");  // the player left through the options panel
    // Well past the remaining 700 ms; a timer that outlived the room would have moved the root by
    // now.
    advance(2000);
    EXPECT_EQ(root->currentLabel(), "levelpage");
}

}  // namespace
}  // namespace room::test
