// The panels of items 1 and 2: the selection dropped at opening and closing, the state frames at the
// close (item 1's box shuts again before its lock is solved), each container leaving the bar once, at the
// first close after its content was taken; and the page arrows, which stay off all level.
#include "tests/levels/level05/road.h"

namespace levels::level05::test {
namespace {

class Level5Panels : public Level5Road {
  protected:
    engine::Point panelAt(int k) {
        engine::Clip& p = clip("panel" + std::to_string(k));
        return {p.x, p.y};
    }
    int slotOf(int item) { return room().inventory().slotOf(item).value_or(0); }
};

TEST_F(Level5Panels, OpeningAndClosingDropTheSelectionAndASecondPanelItemIsOnlySelected) {
    playTo(Cup);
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
    playTo(Cup);
    openPanel(1);
    ASSERT_TRUE(tap("panel1.obj1.bok"));
    ASSERT_EQ(frame("panel1.obj1"), 2);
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

TEST_F(Level5Panels, TheTinShowsItsStateAtEveryClose) {
    playTo(BoxPanel);
    openPanel(2);
    ASSERT_TRUE(tap("panel2.obj2.jk"));
    closePanel(2);
    EXPECT_EQ(frame("panel2.obj2"), 2);
    EXPECT_EQ(frame("storagedevice.stobj2"), 2);
    openPanel(2);
    use(3, "panel2.obj2.hitstobj1");
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(tap("panel2.close2")) << "the blocker lies over the panel while the tin works";
    advance(900);
    EXPECT_EQ(flag("gap5"), 1);
    closePanel(2);
    EXPECT_EQ(frame("panel2.obj2"), 7);
    EXPECT_EQ(frame("storagedevice.stobj2"), 7);
    EXPECT_TRUE(shown("storagedevice.stobj2")) << "item 4 is not taken yet";
}

TEST_F(Level5Panels, EachContainerLeavesTheBarAtTheFirstCloseAfterItsContentWasTaken) {
    playTo(Drawer);
    // Items 1, 3 and 2 in that order fill slots 1, 2 and 3.
    playStep(Cup);
    openPanel(1);
    ASSERT_TRUE(tap("panel1.obj1.bok"));
    solveDials("panel1.obj1.puzz2", {2, 4, 1, 3});
    advance(100);
    take("panel1.obj1.thing2");
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(slotOf(3), 2);
    EXPECT_EQ(slotOf(2), 3);
    closePanel(1);
    EXPECT_EQ(flag("a2"), 1);
    EXPECT_FALSE(shown("storagedevice.stobj1"));
    EXPECT_EQ(slotOf(1), 0);
    EXPECT_EQ(slotOf(3), 1);
    EXPECT_EQ(slotOf(2), 2);
    playStep(TinPanel);
    EXPECT_EQ(flag("a4"), 1);
    EXPECT_FALSE(shown("storagedevice.stobj2"));
    EXPECT_EQ(slotOf(4), 1);
}

TEST_F(Level5Panels, APanelOpenedInTheWallsFirstTenMillisecondsKeepsItsBlockers) {
    playTo(Drawer);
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

TEST_F(Level5Panels, BothPageArrowsStayOffBehindTheirCoversAllLevel) {
    startLevel();
    for (int s = Clues; s <= Hole && !HasFailure(); ++s) {
        playStep(static_cast<Step>(s));
        ASSERT_FALSE(HasFatalFailure());
        for (const char* arrow : {"next_inv", "prev_inv"}) EXPECT_EQ(alpha(arrow), 0.58) << arrow << s;
        for (const char* cover : {"nhit", "phit"}) EXPECT_TRUE(shown(cover)) << cover << s;
    }
}

}  // namespace
}  // namespace levels::level05::test
