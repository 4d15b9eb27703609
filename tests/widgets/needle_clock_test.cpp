// Needle clocks: turns counted by sweeping the needle's tip over five marks and the finish in order,
// each clock's flag, and the pair's end by the clock that finishes second.
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "widget_fixture.h"

namespace widgets::test {
namespace {

class NeedleClock : public WidgetTest {
  protected:
    void show(bool unlocked = true) {
        openLevel(12);
        if (unlocked) setFlag("openscinary");
        enter("s18");
    }
    // A point on the marks' circle; the clock's centre is noted once, since the pair's end takes the
    // clocks off the screen in the middle of a sweep.
    engine::Point at(const std::string& clock, double degrees) {
        auto [it, fresh] = centres.try_emplace(clock);
        if (fresh) it->second = clip(clock).localToGlobal({0, 0});
        const engine::Point c = it->second;
        double r = degrees * std::numbers::pi / 180;
        return {c.x + 80 * std::cos(r), c.y + 80 * std::sin(r)};
    }
    void grab(const std::string& clock) {
        runtime->pointerDown(clip(clock + ".bigneedle1").localToGlobal({0, 0}));
    }
    // Sweeps the pointer clockwise from one angle to another in 10-degree moves.
    void sweep(const std::string& clock, double from, double to) {
        for (double a = from; a <= to; a += 10) runtime->pointerMove(at(clock, a));
    }
    // Whole turns: from just before the first mark round past the finish.
    void turns(const std::string& clock, int n) {
        grab(clock);
        for (int i = 0; i < n; ++i) sweep(clock, -100 + 360 * i, 230 + 360 * i);
        runtime->pointerUp(at(clock, 230));
    }
    std::string count(const std::string& clock) { return clip(clock + ".wh_tx1").text(); }
    std::map<std::string, engine::Point> centres;
};

TEST_F(NeedleClock, TheNeedleFollowsThePointerWithItsOffset) {
    show();
    grab("puzzledclock");
    runtime->pointerMove(at("puzzledclock", 45));
    EXPECT_DOUBLE_EQ(clip("puzzledclock.bigneedle1").rotation, 45 + 260);
    runtime->pointerMove(at("puzzledclock", -135));
    EXPECT_DOUBLE_EQ(clip("puzzledclock.bigneedle1").rotation, -135 + 260);
}

TEST_F(NeedleClock, EachClockCountsItsTurnsAndTheSecondToFinishEndsThePair) {
    show();
    turns("puzzledclock", 2);
    EXPECT_EQ(count("puzzledclock"), "2");
    EXPECT_TRUE(flag("ph49"));
    EXPECT_EQ(room->currentView(), "s18") << "the first clock to finish leaves the room where it is";
    EXPECT_EQ(adverts(), 0);
    turns("puzzledclock", 1);  // done: its needle follows but counts nothing
    EXPECT_EQ(count("puzzledclock"), "2");

    turns("puzzled1clock", 3);
    EXPECT_TRUE(flag("ph50"));
    EXPECT_EQ(room->currentView(), "s17");
    EXPECT_EQ(adverts(), 1);
}

TEST_F(NeedleClock, NothingCountsBeforeTheTelevisionIsOn) {
    show(false);
    turns("puzzledclock", 2);
    EXPECT_FALSE(flag("ph49"));
    EXPECT_EQ(count("puzzledclock"), "0");
}

TEST_F(NeedleClock, MarksOutOfOrderAndTheFinishTooEarlyCountNothing) {
    show();
    grab("puzzledclock");
    sweep("puzzledclock", -100, 40);  // hit1, hit2, hit3
    sweep("puzzledclock", 180, 230);  // over the finish at progress 3
    sweep("puzzledclock", -40, 0);    // back over hit2 the wrong way: no reset either
    runtime->pointerUp(at("puzzledclock", 0));
    EXPECT_EQ(count("puzzledclock"), "0");
    grab("puzzledclock");
    sweep("puzzledclock", 20, 230);  // hit3 again, hit4, hit5, the finish
    runtime->pointerUp(at("puzzledclock", 230));
    EXPECT_EQ(count("puzzledclock"), "1") << "progress carries over between drags";
}

TEST_F(NeedleClock, OnlyTheGrabbedClockListensAndASecondPressIsIgnored) {
    show();
    grab("puzzledclock");
    grab("puzzledclock");
    sweep("puzzled1clock", -100, 230);  // the pointer goes round the other clock
    runtime->pointerUp(at("puzzled1clock", 230));
    EXPECT_EQ(count("puzzled1clock"), "0");
    sweep("puzzledclock", -100, 230);  // after the release nothing listens
    EXPECT_EQ(count("puzzledclock"), "0");
}

}  // namespace
}  // namespace widgets::test
