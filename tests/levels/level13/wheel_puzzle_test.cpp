// Level 13's wheel puzzle seen from the room: a press that latches several wheels at once keeps the
// blocker up until the last holder has stopped turning.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

TEST_F(Level13Test, TheBlockerStaysUpWhileAnyWheelHolderStillTurns) {
    start();
    for (const char* f : {"use6", "use7", "use8", "ph6"}) room().setFlag(f);
    visit("s17");
    ASSERT_EQ(frame("wheelpuzz"), 2);
    advance(300);
    const std::string puzzle = "wheelpuzz.colorspuz.";
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap(puzzle + "z2"));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tap(puzzle + "z3"));
    ASSERT_TRUE(tap(puzzle + "z1"));  // wheel 1 on its frame: all three latch
    EXPECT_EQ(frame(puzzle + "puz1"), 2);
    EXPECT_EQ(frame(puzzle + "puz3"), 2);
    EXPECT_TRUE(shown("stop_mc"));
    advance(1200);  // holders 1 and 2 have stopped; holder 3 turns on
    EXPECT_EQ(frame(puzzle + "puz1"), 6);
    EXPECT_TRUE(shown("stop_mc"));
    advance(300);
    EXPECT_EQ(frame(puzzle + "puz3"), 7);
    EXPECT_FALSE(shown("stop_mc"));
    advance(500);
    EXPECT_TRUE(flag("openwheels"));
    EXPECT_EQ(frame("wheelpuzz"), 3);
}

}  // namespace
}  // namespace levels::level13::test
