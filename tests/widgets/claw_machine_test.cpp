// The claw machine: the claw's moves and rail ends, the toys grabbed and dropped in their order, the code
// shown at the end, and the way to the shelf once opened.
#include <string>

#include "widget_fixture.h"

namespace widgets::test {
namespace {

class ClawMachine : public WidgetTest {
  protected:
    void show() {
        openLevel(8);
        giveItem(3);
        setFlag("gap5");
        enter("w_toypuz6");
        advance(100);
    }
    void press(int button, int times = 1) {
        for (int i = 0; i < times; ++i) tap("toys.k" + std::to_string(button));
    }
    void settle() { advance(20 * runtime->tickInterval()); }
    // Out by `steps` (right if positive), grab, back home over the chute, drop.
    void fetch(int steps) {
        press(steps > 0 ? 1 : 2, std::abs(steps));
        press(3);
        settle();
        press(steps > 0 ? 2 : 1, std::abs(steps));
        press(4);
        settle();
    }
    engine::Clip& claw() { return clip("toys.cacher"); }
};

TEST_F(ClawMachine, TheFourToysInTheirOrderOpenTheMachineAndShowTheCode) {
    show();
    fetch(2);  // the rabbit
    EXPECT_TRUE(flag("ll6"));
    EXPECT_TRUE(clip("toys.m1").visible);
    EXPECT_EQ(claw().currentFrame(), 1);
    fetch(4);   // the duck
    fetch(-2);  // the dog
    EXPECT_EQ(adverts(), 0);
    EXPECT_FALSE(flag("open2"));
    fetch(-4);  // the cat
    EXPECT_TRUE(flag("open2"));
    EXPECT_FALSE(inBar(3));
    for (auto [digit, f] : {std::pair{1, 6}, {2, 5}, {3, 9}, {4, 7}})
        EXPECT_EQ(frame("toys.s" + std::to_string(digit)), f);
    EXPECT_FALSE(clip("toys.k1").handCursor);
    EXPECT_EQ(adverts(), 0) << "the machine makes no advert call";
}

TEST_F(ClawMachine, TheRailsEndsSendTheClawHome) {
    show();
    for (int button : {1, 2}) {
        press(button, 6);
        EXPECT_DOUBLE_EQ(claw().x, 378);
        EXPECT_DOUBLE_EQ(claw().y, -249);
    }
}

TEST_F(ClawMachine, GrabsOutOfTurnAndDropsAwayFromTheChuteDoNothing) {
    show();
    press(1, 4);  // over the duck, before the rabbit is down
    press(3);
    EXPECT_EQ(claw().currentFrame(), 1);
    EXPECT_TRUE(clip("toys.duck").visible);
    press(2, 2);  // over the rabbit
    press(3);
    settle();
    EXPECT_EQ(claw().currentFrame(), 21);
    press(4);  // not over the chute
    EXPECT_EQ(claw().currentFrame(), 21);
    EXPECT_FALSE(flag("ll6"));
}

TEST_F(ClawMachine, ADroppedToysGrabZoneGoesWithAMoveRight) {
    show();
    fetch(2);
    press(1);
    EXPECT_FALSE(clip("toys.hit2").visible) << "the rabbit's grab zone";
    EXPECT_TRUE(clip("toys.hit8").visible) << "the chute stays";
    EXPECT_TRUE(clip("toys.hit6").visible) << "the rail's end stays";
}

TEST_F(ClawMachine, NoButtonWorksWithoutTheClue) {
    openLevel(8);
    enter("w_toypuz6");
    advance(100);
    press(1);
    EXPECT_DOUBLE_EQ(claw().x, 378);
}

TEST_F(ClawMachine, AnOpenedMachineShowsItsSecondFrameAndLeadsToTheShelf) {
    openLevel(8);
    setFlag("open2");
    enter("w_toypuz6");
    EXPECT_EQ(frame("toys"), 2);
    advance(100);
    EXPECT_FALSE(clip("toys.k1").handCursor);
    tap("toys.byt1");
    EXPECT_EQ(room->currentView(), "zoom8");
}

}  // namespace
}  // namespace widgets::test
