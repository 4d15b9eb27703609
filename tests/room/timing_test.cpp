// Delays that belong to the room and outlive the view of the clip that started them, and an exit with
// more than one lead-in step.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

class RoomTimingTest : public AdjustedRoomTest {
  protected:
    void startWith(PropSpec prop) {
        startWithProp(10, std::move(prop), [](RoomSetup& s) { s.flags.push_back({"late"}); });
        toCloseUp();
    }
    void leaveTheView() {
        // Goes through the back button as a player would, so the prop's view is really left before
        // the clock moves on.
        ASSERT_TRUE(tap(std::string(gen().backButton)));
        ASSERT_EQ(view(), "bg1");
    }
};

TEST_F(RoomTimingTest, ARoomsDelayRunsItsRoomStepsAfterTheClipsViewHasGone) {
    // The delay holds one step for the room and one for the clip. With the view left, the flag
    // must still be set at exactly 300 ms, unset at 299; the prop's frame can be checked only in
    // the round that keeps its view.
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "the view left" : "the view kept");
        startWith({{ClueToggle{1, "btn", {}, "", {afterOnRoom(300, {set("late"), toFrame(3)})}}}});
        ASSERT_TRUE(tap("prop.btn"));
        if (leave) leaveTheView();
        advance(299);
        EXPECT_FALSE(room().isSet("late"));
        advance(1);
        EXPECT_TRUE(room().isSet("late"));
        if (!leave) {
            EXPECT_EQ(frame("prop"), 3) << "the clip's own step, while it is there";
        }
    }
}

TEST_F(RoomTimingTest, AClipsOwnDelayDiesWithItsView) {
    // Differs from the test above only in using after instead of afterOnRoom: the wait belongs to
    // the clip and is dropped with it.
    startWith({{ClueToggle{1, "btn", {}, "", {after(300, {set("late")})}}}});
    ASSERT_TRUE(tap("prop.btn"));
    leaveTheView();
    advance(300);
    EXPECT_FALSE(room().isSet("late"));
}

TEST_F(RoomTimingTest, ATimedStepOnTheRoomJumpsWhateverViewShowsThen) {
    // Both rounds leave for bg1 as soon as the 300 ms wait has begun. On the room, the wait ends
    // by setting the flag and jumping to z1 from the wall; on the clip, it is gone and bg1 stays.
    for (bool onRoom : {false, true}) {
        SCOPED_TRACE(onRoom ? "on the room" : "on the clip");
        startWith(
            {{ClueToggle{1, "btn", {}, "", {toFrame(2)}},
              TimedSequence{.frame = 2, .ms = 300, .then = {set("late"), jump("z1")}, .onRoom = onRoom}}});
        ASSERT_TRUE(tap("prop.btn"));
        leaveTheView();
        advance(300);
        EXPECT_EQ(room().isSet("late"), onRoom);
        EXPECT_EQ(view(), onRoom ? "z1" : "bg1");
    }
}

TEST_F(RoomTimingTest, AnExitWithSeveralLeadInStepsEndsTheLevelOnceWhereverThePlayerIs) {
    // The press leads to frame 2, 300 ms later to frame 3 and after 300 ms more to the exit on
    // frame 4, so the level ends at 600 ms. The rounds keep the view, leave it in the first wait
    // or leave it in the second; the end must come at the same moment in each.
    for (int leaveOn : {0, 2, 3}) {
        SCOPED_TRACE(leaveOn ? "the view left on frame " + std::to_string(leaveOn) : "the view kept");
        startWith({{ClueToggle{1, "btn", {}, "", {toFrame(2)}},
                    LevelEndClip{.frame = 4, .leadIns = {{2, 300}, {3, 300}}}}});
        ASSERT_TRUE(tap("prop.btn"));
        if (leaveOn == 2) leaveTheView();
        advance(300);
        if (leaveOn != 2) {
            EXPECT_EQ(frame("prop"), 3);
        }
        if (leaveOn == 3) leaveTheView();
        // This brings the time to 599 ms, one short of the end, so the options must still show.
        advance(299);
        EXPECT_EQ(root->currentLabel(), "addlevel");
        EXPECT_TRUE(root->options().visible) << "not before the door would have opened";
        if (!leaveOn) {
            EXPECT_EQ(frame("prop"), 3);
        }
        advance(1);
        if (!leaveOn) {
            EXPECT_EQ(frame("prop"), 4);
        }
        EXPECT_FALSE(root->options().visible) << "the level has ended";
        // The escape page follows 800 ms after the level's end, 1400 ms after the press.
        advance(799);
        EXPECT_EQ(root->currentLabel(), "addlevel");
        advance(1);
        EXPECT_EQ(root->currentLabel(), "escapepage");
    }
}

}  // namespace
}  // namespace room::test
