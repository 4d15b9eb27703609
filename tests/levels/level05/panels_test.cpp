// The panels of items 1 and 2: the selection dropped at opening and closing, the state frames at the
// close (item 1's box shuts again before its lock is solved), each container leaving the bar once, at the
// first close after its content was taken; and the page arrows, which stay off all level.
#include <string>

#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5Panels : public Level5Test {
  protected:
    // The position tells an open panel from a closed one: closed panels are parked far to the
    // left, at x = -1789.4.
    engine::Point panelAt(int k) {
        engine::Clip& p = clip("panel" + std::to_string(k));
        return {p.x, p.y};
    }
    // Slots count from 1, so 0 means that the item is not in the bar.
    int slotOf(int item) { return room().inventory().slotOf(item).value_or(0); }
};

// Item 3 is selected first so that there is a selection for the opening to drop. While panel 1 is
// open, a press on item 2 selects it and its panel stays parked; closing panel 1 drops that
// selection too.
TEST_F(Level5Panels, OpeningAndClosingDropTheSelectionAndASecondPanelItemIsOnlySelected) {
    playTo("# Item 1's panel");
    give({2});
    select(3);
    ASSERT_EQ(room().heldItem(), 3);
    openPanel(1);
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_EQ(panelAt(1).x, 486.95);
    EXPECT_EQ(panelAt(1).y, 202.85);
    select(2);
    EXPECT_EQ(room().heldItem(), 2);
    EXPECT_EQ(panelAt(2).x, -1789.4) << "item 2 is only selected";
    closePanel(1);
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_EQ(panelAt(1).x, -1789.4);
    EXPECT_EQ(panelAt(1).y, 353.7);
}

TEST_F(Level5Panels, TheBoxClosedBeforeItsLockIsSolvedShutsAndItsLockIsBuiltAnew) {
    playTo("# Item 1's panel");
    openPanel(1);
    ASSERT_TRUE(tap("panel1.obj1.bok"));
    ASSERT_EQ(frame("panel1.obj1"), 2);
    // The lock's dials are wired 0 ms after the box opens, so without this step the tap on s1
    // would find nothing wired.
    advance(1);
    ASSERT_TRUE(tap("panel1.obj1.puzz2.s1"));
    ASSERT_EQ(frame("panel1.obj1.puzz2.s1"), 2);
    closePanel(1);
    EXPECT_EQ(frame("panel1.obj1"), 1);
    EXPECT_EQ(frame("storagedevice.stobj1"), 1);
    EXPECT_TRUE(shown("storagedevice.stobj1"));
    openPanel(1);
    ASSERT_TRUE(tap("panel1.obj1.bok"));
    EXPECT_EQ(frame("panel1.obj1.puzz2.s1"), 1) << "a fresh lock";
}

// After each close the tin's clip and its picture in the bar show the same frame: 2 once jk was
// tapped, 7 once item 3 was used and the tin has finished.
TEST_F(Level5Panels, TheTinShowsItsStateAtEveryClose) {
    playTo("# Item 2's panel");
    openPanel(2);
    ASSERT_TRUE(tap("panel2.obj2.jk"));
    closePanel(2);
    EXPECT_EQ(frame("panel2.obj2"), 2);
    EXPECT_EQ(frame("storagedevice.stobj2"), 2);
    openPanel(2);
    use(3, "panel2.obj2.hitstobj1");
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(tap("panel2.close2")) << "the blocker lies over the panel while the tin works";
    // The tin's three steps of 300 ms; the blocker is gone after them and the panel can be closed.
    advance(900);
    EXPECT_EQ(flag("gap5"), 1);
    closePanel(2);
    EXPECT_EQ(frame("panel2.obj2"), 7);
    EXPECT_EQ(frame("storagedevice.stobj2"), 7);
    EXPECT_TRUE(shown("storagedevice.stobj2")) << "item 4 is not taken yet";
}

TEST_F(Level5Panels, EachContainerLeavesTheBarAtTheFirstCloseAfterItsContentWasTaken) {
    // Items 1, 3 and 2 in that order fill slots 1, 2 and 3.
    playTo("# mark: item 2 taken from the open box");
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(slotOf(3), 2);
    EXPECT_EQ(slotOf(2), 3);
    // Item 2 came out of the box, so this close takes item 1 from the bar and the others move up:
    // item 3 from slot 2 to 1, item 2 from 3 to 2.
    closePanel(1);
    EXPECT_EQ(flag("a2"), 1);
    EXPECT_FALSE(shown("storagedevice.stobj1"));
    EXPECT_EQ(slotOf(1), 0);
    EXPECT_EQ(slotOf(3), 1);
    EXPECT_EQ(slotOf(2), 2);
}

TEST_F(Level5Panels, TheTinLeavesTheBarAtTheCloseAfterItsContentWasTaken) {
    playTo("# Lights off");
    EXPECT_EQ(flag("a4"), 1);
    EXPECT_FALSE(shown("storagedevice.stobj2"));
    EXPECT_EQ(slotOf(4), 1);
}

// The wall's start runs 10 ms after its entry, here with a panel already open, and must leave that
// panel's blockers up. toWall and openPanel would advance the time themselves, so the back button
// and the item are pressed directly.
TEST_F(Level5Panels, APanelOpenedInTheWallsFirstTenMillisecondsKeepsItsBlockers) {
    playTo("# mark: item 1 taken");
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_EQ(view(), "bg1");
    select(1);  // before the wall's start
    ASSERT_TRUE(room().panelOpen());
    advance(10);
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_TRUE(root->find("ophide")->visible);
    EXPECT_FALSE(tap("hit1")) << "the room stays behind the panel's blocker";
    advance(500);
    closePanel(1);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_FALSE(root->find("ophide")->visible);
}

// The parameter is a marker line of the walkthrough; each run plays from the game's start up to
// it.
class Level5PageArrows : public Level5Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level5PageArrows, StayOffBehindTheirCovers) {
    playTo(GetParam());
    for (const char* arrow : {"next_inv", "prev_inv"}) EXPECT_EQ(alpha(arrow), 0.58) << arrow;
    for (const char* cover : {"nhit", "phit"}) EXPECT_TRUE(shown(cover)) << cover;
}

// One run for each entry of kRoadStages; markName turns the parameter into the run's name, which
// must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(AllLevel, Level5PageArrows, ::testing::ValuesIn(kRoadStages),
                         levels::test::markName);

}  // namespace
}  // namespace levels::level05::test
