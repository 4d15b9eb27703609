// Level clocks and scores: the score rule, the totals text, and the clock's life through a level.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "shell/level_clocks.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

// The rule comes to 5000000 / seconds with the fraction dropped: 3 s gives 1666666.67, so 1666666,
// and 6000000 s gives 0.83, so 0. Zero seconds would divide by zero and scores 0 instead.
TEST(Score, FiftyThousandOverSecondsTimesAHundredCutToAWholeNumber) {
    struct Case {
        int seconds, score;
    };
    for (Case c : {Case{0, 0}, Case{1, 5000000}, Case{3, 1666666}, Case{60, 83333}, Case{100, 50000},
                   Case{300, 16666}, Case{400, 12500}, Case{600, 8333}, Case{15625, 320}, Case{6000000, 0}})
        EXPECT_EQ(scoreForTime(c.seconds), c.score) << c.seconds << " s";
}

// Minutes do not roll over into hours and may grow past two digits: 366001 s is 6100 minutes and 1
// second.
TEST(TotalTime, MinutesAndSecondsPaddedMinutesUnbounded) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (Case c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{65, "01:05"}, Case{600, "10:00"},
                   Case{3599, "59:59"}, Case{6000, "100:00"}, Case{366001, "6100:01"}})
        EXPECT_EQ(totalTimeText(c.seconds), c.text);
}

TEST(LevelClock, StopsCountingAtTheLargestTimeTheProgressHolds) {
    LevelClocks clocks;
    // The count starts one below the cap, so the first tick reaches it and the second has to leave
    // it there.
    clocks.timeCount(13) = kMaxProgressValue - 1;
    clocks.tick(13);
    EXPECT_EQ(clocks.timeCount(13), kMaxProgressValue);
    clocks.tick(13);
    EXPECT_EQ(clocks.timeCount(13), kMaxProgressValue);
}

using Clocks = ShellTest;

// A store may hand out more than the game ever wrote; the game keeps no more than the progress holds,
// so neither a clock's tick nor the totals overflow.
TEST_F(Clocks, StoredValuesBeyondTheLargestAreCutToItAndTheTotalsAddUp) {
    // The largest int in every slot is the hardest case: a single further tick, or a sum of two
    // such values, would overflow.
    constexpr int kIntMax = std::numeric_limits<int>::max();
    for (int n = 1; n <= 18; ++n) {
        fakes().store.set("timeCount" + std::to_string(n), kIntMax);
        fakes().store.set("gameScore" + std::to_string(n), kIntMax);
    }
    toLevelSelect();
    EXPECT_EQ(root->timeCount(13), kMaxProgressValue);
    EXPECT_EQ(root->gameScore(13), kMaxProgressValue);
    startLevel(13);
    advance(3'000);
    EXPECT_EQ(root->timeCount(13), kMaxProgressValue);
    tap("cont_mc.escLevel13.exit_btn");
    EXPECT_EQ(fakes().store.flushed().at("timeCount13"), kMaxProgressValue);
    EXPECT_EQ(root->gameScore(13), 0) << "5000000 / 100000000, cut";
    advance(500);
    ASSERT_EQ(screen(), "scorepage");
    // The cap is 100000000. Eighteen levels of that many seconds make 1800000000 s, which is
    // 30000000 minutes. Level 13 has just been rescored to 0, so the score total is 17 times
    // 100000000. Both sums still fit a 32-bit int.
    EXPECT_EQ(clip("totaltime_mc").text(), "30000000:00");
    EXPECT_EQ(clip("totalscore_mc").text(), "1700000000");
}

TEST_F(Clocks, OptionsPanelOpenForThirtySecondsAddsNothing) {
    toLevelSelect();
    startLevel(4);
    advance(12'000);
    tap("options");
    advance(30'000);
    EXPECT_EQ(root->timeCount(4), 12);
    // A timer id of 0 means that no clock is running. Closing the panel starts it again, so 12 s
    // before and 3 s after make 15.
    EXPECT_EQ(root->tId(4), 0u);
    tap("optionsPanel.closeOp");
    advance(3'000);
    EXPECT_EQ(root->timeCount(4), 15);
}

TEST_F(Clocks, StartingARunningClockAgainLeavesOneClock) {
    // If the second start left the first timer alive, ten seconds would count as 20. So the old id
    // must be inactive as well as different from the new one.
    start();
    root->startClock(7);
    const engine::TimerId first = root->tId(7);
    root->startClock(7);
    EXPECT_NE(root->tId(7), first);
    EXPECT_FALSE(runtime().scheduler().active(first));
    advance(10'000);
    EXPECT_EQ(root->timeCount(7), 10);
    root->stopClock(7);
    root->stopClock(7);  // stopping a stopped clock does nothing
    advance(5'000);
    EXPECT_EQ(root->timeCount(7), 10);
}

// Closing the panel normally starts the level's clock, but by then the level has ended. A
// restarted clock would show as 60 s after the last wait instead of the 40 s played, which score
// 5000000 / 40 = 125000.
TEST_F(Clocks, PanelOpenedDuringTheExitAndClosedOnTheCompletePageDoesNotRestartTheClock) {
    toLevelSelect();
    startLevel(6);
    advance(40'000);
    tap("options");
    advance(500);
    // The exit animation ends under the open panel.
    runtime().turn([&] {
        root->options().visible = false;
        root->incFunc();
        root->scoreFunc(6);
    });
    advance(1'000);
    root->jumpTo("escapepage");
    tap("optionsPanel.closeOp");
    advance(20'000);
    EXPECT_EQ(root->tId(6), 0u);
    EXPECT_EQ(root->timeCount(6), 40);
    EXPECT_EQ(root->gameScore(6), 125000);
    EXPECT_FALSE(clip("stopPanel").visible);
}

TEST_F(Clocks, PanelClosedWhileTheLevelIsPlayedStartsItsClockEvenIfItWasNotRunning) {
    toLevelSelect();
    startLevel(9);
    advance(2'000);
    // The clock is stopped by hand before the panel opens, so closing cannot rely on one having
    // been paused. The count goes on from 2 s and ends at 5.
    root->stopClock(9);
    tap("options");
    advance(500);
    tap("optionsPanel.closeOp");
    advance(3'000);
    EXPECT_EQ(root->timeCount(9), 5);
}

// The count survives leaving the level: 30 s and 20 s add up to 50, and 5000000 / 50 is 100000.
// The minute spent on the title page is not in it.
TEST_F(Clocks, ALevelLeftAndFinishedLaterIsScoredOnBothAttempts) {
    toLevelSelect();
    startLevel(8);
    advance(30'000);
    tap("options");
    advance(500);
    tap("optionsPanel.menuBtn");
    EXPECT_EQ(screen(), "playPage");
    advance(60'000);
    tap("play_btn");
    startLevel(8);
    advance(20'000);
    tap("cont_mc.escLevel8.exit_btn");
    EXPECT_EQ(root->gameScore(8), 100000) << "50 s in all";
}

}  // namespace
}  // namespace shell::test
