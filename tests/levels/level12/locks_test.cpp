// Level 12's locks as the room meets them: the clocks count only once the nine lights are solved, set
// only their own flags, and the second to finish brings the room back; the tiles and the needles take
// presses as soon as they stand; a lock left before its result moves the room nowhere and is there to
// be solved again.
#include <typeinfo>

#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {
namespace {

using Level12Locks = Level12Test;

TEST_F(Level12Locks, AClockTurnedBeforeTheLightsAreSolvedCountsNothing) {
    start();
    visit("s18");
    for (int turn = 0; turn < 3; ++turn) turnClock("puzzled1clock");
    EXPECT_FALSE(flag("ph50"));
    EXPECT_EQ(clip("puzzled1clock.wh_tx1").text(), "0");
}

TEST_F(Level12Locks, TheClockFinishedSecondBringsTheRoomBackAndOnlyTheClocksFlagsAreSet) {
    start();
    given({"openscinary"});
    visit("s18");
    const int adverts = interstitials();
    for (int turn = 0; turn < 3; ++turn) turnClock("puzzled1clock");
    EXPECT_TRUE(flag("ph50"));
    EXPECT_FALSE(flag("ph49"));
    EXPECT_EQ(clip("puzzled1clock.wh_tx1").text(), "3");
    EXPECT_EQ(view(), "s18") << "the first clock finished leaves the room where it is";
    turnClock("puzzledclock");
    EXPECT_FALSE(flag("ph49"));
    turnClock("puzzledclock");
    EXPECT_TRUE(flag("ph49"));
    EXPECT_EQ(view(), "s17");
    EXPECT_EQ(interstitials(), adverts + 1);
    EXPECT_EQ(frame("rader"), 3);
    EXPECT_FALSE(shown("hita7"));
}

TEST_F(Level12Locks, TheTilesAndTheNeedlesTakePressesAsSoonAsTheyStand) {
    start();
    given({"use1"});
    visit("s3");
    advance(0);
    for (const char* tile : {"s1", "s2", "s3"})
        EXPECT_TRUE(clip(std::string("scinarry.puzzledswap.") + tile).handCursor);
    visit("s18");
    for (const char* clock : {"puzzledclock", "puzzled1clock"})
        EXPECT_TRUE(clip(std::string(clock) + ".bigneedle1").handCursor) << clock;
}

TEST_F(Level12Locks, ALockLeftBeforeItsResultMovesTheRoomNowhereAndCanBeSolvedAgain) {
    start();
    given({"opennature"});
    visit("s8");
    setDials("puzzled1", {6, 10, 3});
    back();
    back();
    ASSERT_EQ(view(), "bg1");
    advance(600);
    EXPECT_EQ(view(), "bg1");
    EXPECT_FALSE(flag("opennumber"));
    visit("s8");
    setDials("puzzled1", {6, 10, 3});
    advance(300);
    EXPECT_TRUE(flag("opennumber"));
    EXPECT_EQ(view(), "s7");
}

// The wall's framed drawing is scenery: no class of the room stands behind it, so it reads no flag.
TEST_F(Level12Locks, TheFramedDrawingIsAPlainDisplay) {
    start();
    EXPECT_EQ(typeid(clip("picture")), typeid(engine::Clip));
    EXPECT_FALSE(room().flags().declared("n15"));
}

}  // namespace
}  // namespace levels::level12::test
