// Latching dial locks: bulbpz4's confirm buttons and the latches it keeps on the room; puzzleewheel's
// wheels latched in order, its long result delay and the input it blocks meanwhile.
#include <string>

#include "widget_fixture.h"

namespace widgets::test {
namespace {

class ConfirmLatchLock : public WidgetTest {
  protected:
    void show() {
        openLevel(8);
        giveItem(7);
        enter("w_bulbpz4");
        advance(300);  // dials after 0 ms, confirm buttons after 300 ms
    }
    void dialTo(int k, int target) { turnTo("bulbpz4.s" + std::to_string(k), target); }
    void latchByButton(int k, int target) {
        dialTo(k, target);
        tap("bulbpz4.z" + std::to_string(k));
    }
    bool latched(int k) { return flag("ll" + std::to_string(k)); }
};

TEST_F(ConfirmLatchLock, ADialTapLatchesOnlyAfterItsOwnButtonWasPressedLast) {
    show();
    setFlag("gap10");
    tap("bulbpz4.s1");  // on 2
    tap("bulbpz4.z1");
    EXPECT_FALSE(latched(1));
    tap("bulbpz4.s1");  // on 3, its target, right after its own button
    EXPECT_TRUE(latched(1));
    EXPECT_TRUE(clip("bulbpz4.s1").glow.has_value());
    EXPECT_TRUE(clip("bulbpz4.z1").glow.has_value());
    EXPECT_FALSE(clip("bulbpz4.s1").handCursor);

    tap("bulbpz4.z3");
    dialTo(2, 2);  // the button pressed last was z3
    EXPECT_FALSE(latched(2));
}

TEST_F(ConfirmLatchLock, NothingLatchesWithoutTheGateOrBeforeTheButtonsAreWired) {
    openLevel(8);
    setFlag("gap10");
    enter("w_bulbpz4");
    advance(1);
    tap("bulbpz4.s2");  // on its target 2
    tap("bulbpz4.z2");  // not wired before 300 ms
    EXPECT_FALSE(latched(2));
    advance(300);
    room->setFlag("gap10", 0);
    tap("bulbpz4.z2");
    EXPECT_FALSE(latched(2));
}

TEST_F(ConfirmLatchLock, TheFourthLatchOpensTheLockWithAnAdvertOnlyWhenItCameFromADialTap) {
    for (bool byDial : {false, true}) {
        SCOPED_TRACE(byDial ? "by dial" : "by button");
        show();
        setFlag("gap10");
        latchByButton(1, 3);
        latchByButton(2, 2);
        latchByButton(3, 4);
        if (byDial) {
            tap("bulbpz4.z4");
            dialTo(4, 3);
        } else {
            latchByButton(4, 3);
        }
        EXPECT_EQ(adverts(), byDial ? 1 : 0);
        EXPECT_FALSE(flag("open41"));
        advance(100);
        EXPECT_TRUE(flag("open41"));
        EXPECT_FALSE(inBar(7));
        EXPECT_EQ(room->currentView(), "zoom19");
        EXPECT_EQ(adverts(), byDial ? 1 : 0);
    }
}

TEST_F(ConfirmLatchLock, LatchesOutlastTheVisitAndARevisitOpensOnceOnItsFirstPress) {
    show();
    setFlag("gap10");
    latchByButton(1, 3);
    latchByButton(2, 2);
    enter("bg1");
    enter("w_bulbpz4");
    advance(300);
    EXPECT_FALSE(clip("bulbpz4.s1").glow.has_value()) << "a new widget looks unlatched";
    latchByButton(3, 4);
    latchByButton(4, 3);  // the fourth latch: all four are on the room
    enter("bg1");         // leave before the 100 ms: nothing is applied
    advance(1000);
    EXPECT_FALSE(flag("open41"));

    enter("w_bulbpz4");
    advance(300);
    tap("bulbpz4.s1");
    EXPECT_EQ(adverts(), 1);  // the opening press was a dial tap
    tap("bulbpz4.s2");
    tap("bulbpz4.z2");
    EXPECT_EQ(adverts(), 1) << "one result per solve: nothing answers any more";
    advance(100);
    EXPECT_TRUE(flag("open41"));
    EXPECT_EQ(room->currentView(), "zoom19");
    advance(1000);
    EXPECT_EQ(adverts(), 1);
}

class OrderedLatchLock : public WidgetTest {
  protected:
    const std::string w = "wheelpuzz.colorspuz.";
    void show() {
        openLevel(13);
        giveItem(12);
        enter("w_wheel");
        advance(300);
    }
    void wheelTo(int k, int target) {
        const std::string wheel = w + "puz" + std::to_string(k) + ".s" + std::to_string(k);
        for (int i = 0; i < 5 && frame(wheel) != target; ++i) tap(w + "z" + std::to_string(k));
        EXPECT_EQ(frame(wheel), target);
    }
    int holder(int k) { return frame(w + "puz" + std::to_string(k)); }
};

TEST_F(OrderedLatchLock, OnePressLatchesEveryWheelWhosePredecessorsAreLatched) {
    show();
    setFlag("ph6");
    wheelTo(3, 3);
    wheelTo(2, 5);
    EXPECT_EQ(holder(2), 1) << "wheel 2 waits for wheel 1";
    EXPECT_EQ(holder(3), 1);
    wheelTo(1, 2);
    EXPECT_EQ(holder(1), 2);
    EXPECT_EQ(holder(2), 2);
    EXPECT_EQ(holder(3), 2);
    EXPECT_FALSE(clip(w + "z1").handCursor);
    EXPECT_EQ(adverts(), 0);
    advance(1999);
    EXPECT_FALSE(flag("openwheels"));
    advance(1);
    EXPECT_TRUE(flag("openwheels"));
    EXPECT_FALSE(inBar(12));
    EXPECT_EQ(frame("wheelpuzz"), 3);
    EXPECT_EQ(adverts(), 1);
}

TEST_F(OrderedLatchLock, NoWheelLatchesWithoutTheClue) {
    show();
    wheelTo(1, 2);
    tap(w + "z1");
    EXPECT_EQ(holder(1), 1);
    EXPECT_EQ(frame(w + "puz1.s1"), 3) << "it keeps turning";
}

TEST_F(OrderedLatchLock, InputStaysBlockedFromTheLastLatchToTheResults) {
    show();
    setFlag("ph6");
    wheelTo(1, 2);
    wheelTo(2, 5);
    wheelTo(3, 3);
    // The back button would leave the view and throw the three latches away.
    engine::Point back = clip("backbtn").stageBounds().centre();
    advance(1500);
    runtime->pointerDown(back);
    runtime->pointerUp(back);
    EXPECT_EQ(room->currentView(), "w_wheel");
    advance(500);
    EXPECT_TRUE(flag("openwheels"));
    runtime->pointerDown(back);
    runtime->pointerUp(back);
    EXPECT_EQ(room->currentView(), "bg1") << "the blocker goes with the results";
}

TEST_F(OrderedLatchLock, LeavingBeforeTheResultsForgetsTheLatchesAndLiftsTheBlocker) {
    show();
    setFlag("ph6");
    wheelTo(1, 2);
    wheelTo(2, 5);
    wheelTo(3, 3);
    enter("bg1");  // the room's own code may still move it
    advance(3000);
    EXPECT_FALSE(flag("openwheels"));
    EXPECT_TRUE(inBar(12));
    EXPECT_EQ(room->find("wheelBlocker"), nullptr);
    enter("w_wheel");
    EXPECT_EQ(holder(1), 1);
    EXPECT_EQ(adverts(), 0);
}

}  // namespace
}  // namespace widgets::test
