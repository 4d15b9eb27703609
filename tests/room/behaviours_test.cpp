// The scene-clip behaviours: timed steps under the blocker, gates, dropped delays, shuffles, counters,
// built-in puzzles and the exit.
#include <gtest/gtest.h>

#include <set>

#include "tests/room/fixture_room10.h"

namespace room::test {
namespace {

class BehaviourTest : public Room10Test {
  protected:
    // Two presses lead from the main view to s2: hit1 opens s1, and hita there jumps on to s2.
    void toS2() {
        tap("hit1");
        tap("hita");
        ASSERT_EQ(view(), "s2");
    }
};

TEST_F(BehaviourTest, ATimedStepUnderTheBlockerSwallowsEveryPressUntilItEnds) {
    // Item 1 is stored only so that the bar has something to press while the blocker is up.
    room().storeItem(1);
    room().setFlag("use1");
    toS2();
    // With use1 set the gate is open: the press sets ph2 and sends the timer to frame 2, whose 300
    // ms sequence shows the blocker. Frame 3 sets ph3 and hides the blocker again.
    ASSERT_TRUE(tap("timer.btn"));
    EXPECT_TRUE(room().isSet("ph2"));
    EXPECT_EQ(clip("timer").currentFrame(), 2);
    EXPECT_TRUE(clip("stop_mc").visible);
    EXPECT_FALSE(tap("backbtn"));
    EXPECT_FALSE(tap("inventory.obj1"));
    EXPECT_EQ(view(), "s2");
    EXPECT_EQ(room().heldItem(), 0);
    // 299 ms is one short of the delay, so the next single millisecond has to end it.
    advance(299);
    EXPECT_EQ(clip("timer").currentFrame(), 2);
    advance(1);
    EXPECT_EQ(clip("timer").currentFrame(), 3);
    EXPECT_TRUE(room().isSet("ph3"));
    EXPECT_FALSE(clip("stop_mc").visible);
    EXPECT_TRUE(tap("backbtn"));
    EXPECT_EQ(view(), "s1");
}

TEST_F(BehaviourTest, AGatedButtonWaitsForItsGateAndStaysWired) {
    toS2();
    // The gate is shut, so the press changes nothing, yet it must not use up the button: the same
    // press works once use1 is set.
    tap("timer.btn");
    EXPECT_FALSE(room().isSet("ph2"));
    EXPECT_EQ(clip("timer").currentFrame(), 1);
    room().setFlag("use1");
    tap("timer.btn");
    EXPECT_TRUE(room().isSet("ph2"));
}

TEST_F(BehaviourTest, AStepWhoseClipLeftWithItsViewIsDropped) {
    room().setFlag("use1");
    toS2();
    tap("timer.btn");
    advance(100);
    room().gotoView("s1");  // as a jump by code would, past the blocker
    // Frame 3 would have hidden the blocker, but the timer never gets there after its view is
    // left.
    room().showBlocker(false);
    // Well past the 200 ms still to run, so a step that had survived the change of view would have
    // set ph3 by now.
    advance(1000);
    EXPECT_FALSE(room().isSet("ph3"));
    EXPECT_EQ(view(), "s1");
}

TEST_F(BehaviourTest, AShuffleDealsAFreshOrderAtEveryEntry) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 12; ++i) {
        tap("hit2");
        std::vector<int> order;
        for (int k = 1; k <= 3; ++k) order.push_back(clip("shuffle.s" + std::to_string(k)).currentFrame());
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Each deal has to be a permutation of the frames 1 to 3, with none repeated or missing.
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(clip("shuffle.s1").handCursor);
        orders.insert(order);
        tap("backbtn");
    }
    // Three clips have 6 orders. If all were equally likely, twelve equal deals in a row would
    // turn up about once in 6^11, or 363 million, runs.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(BehaviourTest, ACounterShowsTheRoomsCountWhenItsViewOpens) {
    room().setFlag("cnt", 7);
    tap("hit2");
    EXPECT_EQ(clip("counter.count_txt").text(), "7");
}

TEST_F(BehaviourTest, ABuiltInDialPuzzleSolvesOnlyWithItsGateThenUnwires) {
    tap("hit2");
    // One press takes d1 to frame 2 and two take d2 to frame 3, which is the solution, but ph1 is
    // not set yet.
    tap("dials.d1");
    tap("dials.d2");
    tap("dials.d2");
    EXPECT_EQ(clip("dials.d1").currentFrame(), 2);
    EXPECT_EQ(clip("dials.d2").currentFrame(), 3);
    EXPECT_FALSE(room().isSet("open1")) << "the gate does not hold";
    room().setFlag("ph1");
    // Setting the gate flag does not solve the puzzle by itself; a press has to test the dials
    // again. Three presses take d2 from 3 through 1 and 2 back to 3.
    for (int i = 0; i < 3; ++i) tap("dials.d2");  // round again to the solution
    tap("dials.d1");
    EXPECT_EQ(clip("dials.d1").currentFrame(), 2) << "solved: the dials no longer turn";
    // The puzzle waits 400 ms between being solved and setting open1, so 399 ms must not be
    // enough.
    advance(399);
    EXPECT_FALSE(room().isSet("open1"));
    advance(1);
    EXPECT_TRUE(room().isSet("open1"));
    EXPECT_EQ(clip("dials").currentFrame(), 2);
}

TEST_F(BehaviourTest, AClipsTargetTakesTheHeldItemAndItsStateFrameRestoresFromTheFlags) {
    room().storeItem(5);
    // n5 marks item 5 as taken, and that is what hides object5 when the shelf reaches frame 2.
    room().setFlag("n5");
    tap("hit3");
    tap("inventory.obj5");
    ASSERT_TRUE(tap("shelf.hitobj5"));
    EXPECT_TRUE(room().isSet("use4"));
    EXPECT_EQ(clip("shelf").currentFrame(), 2);
    EXPECT_FALSE(clip("shelf.object5").visible) << "taken already";
    EXPECT_TRUE(clip("shelf.lid").visible);
    room().setFlag("ph1");
    // The restore rules belong to frame 2, so the shelf leaves it and comes back to have them read
    // again, now with ph1 set.
    room().childToFrame("shelf", 1);
    room().childToFrame("shelf", 2);
    EXPECT_FALSE(clip("shelf.lid").visible);
}

TEST_F(BehaviourTest, AShellLinkCallsTheRoot) {
    tap("hit3");
    ASSERT_TRUE(tap("link.go"));
    // The link may lead to an advert being requested or shown; the sum accepts either, but only
    // one of them.
    EXPECT_EQ(fakes().adverts.requests().size() + static_cast<std::size_t>(fakes().adverts.shows()), 1u);
}

TEST_F(BehaviourTest, AKeypadTypesItsDigitsUpToTheCodesLength) {
    tap("hit3");
    tap("keys.key3");
    tap("keys.key1");
    EXPECT_EQ(clip("keys.code_txt").text(), "31");
    // There is no enter key: the third digit completes the code 312 and tests it at once.
    tap("keys.key2");
    EXPECT_TRUE(room().isSet("open2"));
    EXPECT_EQ(clip("keys").currentFrame(), 2);
    EXPECT_EQ(clip("keys.code_txt").text(), "312");
}

TEST_F(BehaviourTest, AKeypadStopsAtTheCodesLengthWhenWrong) {
    tap("hit3");
    // The fourth press finds three digits already typed and is ignored, so the display stays at
    // 111.
    for (const char* k : {"keys.key1", "keys.key1", "keys.key1", "keys.key2"}) tap(k);
    EXPECT_EQ(clip("keys.code_txt").text(), "111");
    EXPECT_FALSE(room().isSet("open2"));
}

TEST_F(BehaviourTest, TilesSwapTheirFramesPairwise) {
    tap("hit3");
    // The tiles start at frames 1, 2, 3. The first press selects, the second swaps, giving 2, 1,
    // 3; the next pair restores 1, 2, 3, and swapping t3 with t1 gives the solution 3, 2, 1.
    tap("tiles.t1");
    tap("tiles.t2");
    EXPECT_EQ(clip("tiles.t1").currentFrame(), 2);
    EXPECT_EQ(clip("tiles.t2").currentFrame(), 1);
    tap("tiles.t2");
    tap("tiles.t1");  // back as they were
    EXPECT_FALSE(room().isSet("open3"));
    tap("tiles.t3");
    tap("tiles.t1");
    EXPECT_EQ(clip("tiles.t1").currentFrame(), 3);
    EXPECT_TRUE(room().isSet("open3"));
}

}  // namespace
}  // namespace room::test
