// Level 6's start, 10 ms after every entry of the wall: one clock for the room however often the wall is
// entered, a bar ready for the things pressed in the first 10 ms, and a panel opened in the 10 ms of a
// later entry that keeps its blocker.
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

class Level6StartTest : public Level6Test {};

TEST_F(Level6StartTest, OneClockHoweverOftenTheWallIsEntered) {
    startLevel();
    const engine::TimerId clock = root->tId(6);
    ASSERT_NE(clock, 0u);
    const int seconds = root->timeCount(6);
    for (int i = 0; i < 5; ++i) {
        visit("zoom1");
        visit("bg1");
        EXPECT_EQ(root->tId(6), clock);
    }
    advance(10000);
    EXPECT_NEAR(root->timeCount(6) - seconds, 10, 1) << "one tick a second";
}

TEST_F(Level6StartTest, EveryEntryOfTheWallTakesTheBlockersAndTheOptionsCoverDown) {
    startLevel();
    visit("zoom1");
    clip("stop_mc").visible = true;
    clip("panel_stop_mc").visible = true;
    root->ophide().visible = true;
    room().gotoView("bg1");
    advance(9);
    EXPECT_TRUE(clip("stop_mc").visible);
    advance(1);
    EXPECT_FALSE(clip("stop_mc").visible);
    EXPECT_FALSE(clip("panel_stop_mc").visible);
    EXPECT_FALSE(root->ophide().visible);
}

// The shelf corner's thing can be taken before the start's first run, 10 ms after the level begins.
TEST_F(Level6StartTest, AThingTakenBeforeTheFirstStartStaysInTheBar) {
    enterLevel(6);
    ASSERT_FALSE(room().started());
    ASSERT_TRUE(tap("hit22"));
    take("thing5");
    EXPECT_EQ(room().inventory().slotOf(5), 1);
    advance(10);
    ASSERT_TRUE(room().started());
    EXPECT_EQ(room().inventory().slotOf(5), 1) << "the start does not empty the bar again";
    EXPECT_TRUE(shown(item(5)));
    select(5);
    EXPECT_EQ(room().heldItem(), 5);
}

// A panel opened in the 10 ms between a later entry of the wall and its start keeps its blocker and the
// options cover.
TEST_F(Level6StartTest, APanelOpenedBeforeALaterStartKeepsItsBlocker) {
    playTo("# The bee's four parts");
    visit("zoom1");
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_EQ(view(), "bg1");
    select(1);
    ASSERT_TRUE(room().panelOpen());
    advance(10);
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_TRUE(root->ophide().visible);
    advance(500);
    closePanel(1);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_FALSE(root->ophide().visible);
}

}  // namespace
}  // namespace levels::level06::test
