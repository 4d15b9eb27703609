// The timed reveal of level 9: frame 2 steps on to frames 3 and 4, where item 14 is offered.
#include "widget_fixture.h"

namespace widgets::test {
namespace {

class TimedReveal : public WidgetTest {
  protected:
    void show() {
        openLevel(9);
        enter("w_sobj10");
    }
    void toFrame(int f) {
        turn([&] { clip("sobj10").gotoAndStop(f); });
    }
};

TEST_F(TimedReveal, OpensInTwoStepsAndOffersItsItem) {
    show();
    EXPECT_EQ(frame("sobj10"), 1);
    toFrame(2);
    // Each step takes 300 ms, counted from the arrival on its frame: 299 ms leave frame 2 in
    // place, one more brings frame 3, and another 300 bring frame 4.
    advance(299);
    EXPECT_EQ(frame("sobj10"), 2);
    advance(1);
    EXPECT_EQ(frame("sobj10"), 3);
    advance(300);
    EXPECT_EQ(frame("sobj10"), 4);
    tap("sobj10.sobj14_mc");
    EXPECT_TRUE(flag("t14"));
    EXPECT_TRUE(inBar(14));
    EXPECT_EQ(adverts(), 0);
}

TEST_F(TimedReveal, FrameFourOffersTheItemAtOnceAndHidesItOnceTaken) {
    show();
    toFrame(4);
    EXPECT_TRUE(clip("sobj10.sobj14_mc").visible);
    EXPECT_TRUE(clip("sobj10.sobj14_mc").handCursor);
    setFlag("t14");
    // The item's visibility is settled on arriving at frame 4, so the clip has to leave that frame
    // and come back before t14 shows its effect.
    toFrame(1);
    toFrame(4);
    EXPECT_FALSE(clip("sobj10.sobj14_mc").visible);
}

}  // namespace
}  // namespace widgets::test
