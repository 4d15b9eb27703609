/*
 * Moves a runtime's clock by hand with advance, so due times are exact and no test waits for real
 * time. TimeTest loads the same small scene before each test, and callbacks write into its log,
 * whose order is what gets compared. Delays and advance count in milliseconds, while tween
 * durations are in seconds.
 */
#include <string>
#include <vector>

#include "fixture.h"

namespace engine::test {
namespace {

const char* kScene = R"({
  "stage": {"frameRate": 20},
  "symbols": {
    "Box": { "look": {"width": 10, "height": 10}, "children": [ {"name": "inner", "symbol": "Leaf", "x": 0, "y": 0} ] },
    "Leaf": { "look": {"width": 5, "height": 5} }
  }
})";

class TimeTest : public RuntimeTest {
  protected:
    void SetUp() override { load(kScene); }
    std::vector<std::string> log;
};

TEST_F(TimeTest, TimersRunInDueOrderAndTiesInTheOrderStarted) {
    runtime->setTimeout(30, [&] { log.push_back("30"); });
    runtime->setTimeout(10, [&] { log.push_back("10a"); });
    runtime->setTimeout(10, [&] { log.push_back("10b"); });
    // The interval falls due at 15, 30 and 45, and the clock stops at 9 + 40 = 49. At 30 it ties
    // with the single timer, which was started earlier and so runs first: "30", then "i".
    TimerId every = runtime->setInterval(15, [&] { log.push_back("i"); });
    runtime->advance(9);
    EXPECT_TRUE(log.empty());
    runtime->advance(40);
    EXPECT_EQ(log, (std::vector<std::string>{"10a", "10b", "i", "30", "i", "i"}));
    runtime->clearTimer(every);
    runtime->advance(100);
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(TimeTest, ZeroDelayRunsOnALaterTurnNeverInline) {
    runtime->setTimeout(0, [&] { log.push_back("later"); });
    log.push_back("now");
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
    // Advancing by nothing still runs what is already due, so a zero delay means the next turn and
    // not the next millisecond.
    runtime->advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "later"}));
}

TEST_F(TimeTest, ATimerCanCancelAnotherDueAtTheSameTime) {
    // Declared first and captured by reference, because the first callback needs an id that exists
    // only once the second timer has been started.
    TimerId second = 0;
    runtime->setTimeout(5, [&] {
        log.push_back("first");
        runtime->clearTimer(second);
    });
    second = runtime->setTimeout(5, [&] { log.push_back("second"); });
    runtime->advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

// Only the box is removed, yet the timer of its child "inner" has to end too. The runtime's own
// timer, due at the same 10 ms, shows that time did pass.
TEST_F(TimeTest, TimersOwnedByAClipDieWhenItOrAnAncestorLeavesTheTree) {
    Clip& box = addToStage("Box");
    box.child("inner")->after(10, [&] { log.push_back("inner"); });
    box.every(10, [&] { log.push_back("box"); });
    runtime->setTimeout(10, [&] { log.push_back("free"); });
    runtime->stage().removeChild(box);
    runtime->advance(50);
    EXPECT_EQ(log, (std::vector<std::string>{"free"}));
}

TEST_F(TimeTest, WithinOneInstantTimersRunBeforeTweensBeforeTheDisplayTick) {
    Clip& box = addToStage("Box");
    // Frame rate 20: the first display tick is at 50 ms; make everything fall due then.
    box.tween(TweenProp::X, 100, 0.05, [&] { log.push_back("tween x=" + std::to_string(int(box.x))); });
    runtime->setTimeout(50, [&] { log.push_back("timer x=" + std::to_string(int(box.x))); });
    box.onStage(Event::EnterFrame, "tick", [&] { log.push_back("tick"); });
    runtime->advance(50);
    EXPECT_EQ(log, (std::vector<std::string>{"timer x=0", "tween x=100", "tick"}));
}

TEST_F(TimeTest, TweensEndExactlyOnTheirTargetAndCallBack) {
    Clip& box = addToStage("Box");
    box.alpha = 0.3;
    int done = 0;
    box.tween(TweenProp::Y, -350.5, 0.7, [&] { ++done; });
    // No callback is given here; the tween must still end on its target.
    box.tween(TweenProp::Alpha, 0, 0.7);
    runtime->advance(350);
    EXPECT_GT(box.y, -350.5);
    EXPECT_LT(box.y, 0);
    // 350 + 349 is 699 of the 700 ms, so one millisecond short of the end nothing may be called
    // yet. At the end the values are compared exactly: the last step has to set the target itself,
    // not a sum of rounded steps.
    runtime->advance(349);
    EXPECT_EQ(done, 0);
    runtime->advance(1);
    EXPECT_EQ(box.y, -350.5);
    EXPECT_EQ(box.alpha, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(TimeTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
    Clip& box = addToStage("Box");
    box.tween(TweenProp::X, 100, 1, [&] { log.push_back("old"); });
    runtime->advance(500);
    box.tween(TweenProp::X, -10, 0.5, [&] { log.push_back("new"); });
    // Runs well past 1000 ms, when the old tween would have ended. Its callback is dropped along
    // with it and not called early or late.
    runtime->advance(2000);
    EXPECT_EQ(box.x, -10);
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

// The deadline is a time on the runtime's clock, which starts at 0, so a delay of 120 gives 120.
// The return value says whether there is one at all.
TEST_F(TimeTest, NextDeadlineIsTheEarliestThingDue) {
    Millis when = 0;
    EXPECT_FALSE(runtime->nextDeadline(when)) << "an idle runtime sleeps until input";
    runtime->setTimeout(120, [] {});
    ASSERT_TRUE(runtime->nextDeadline(when));
    EXPECT_EQ(when, 120);
}

}  // namespace
}  // namespace engine::test
