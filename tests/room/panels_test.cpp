// Inspection panels with their blocker, container items, and release hooks.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/room/fixture_room10.h"

namespace room::test {
namespace {

// Works on the fixture room's own panel, which belongs to item 3 and holds item 4.
class PanelTest : public Room10Test {
  protected:
    // Presses the item but lets no time pass, so the panel is still at its starting point when
    // this returns and a test can watch the slide.
    void openPanel() {
        takeAllOfS1();
        tap("hit1");
        ASSERT_TRUE(tap("inventory.obj3"));
    }
    engine::Point panelAt() { return {clip("panel1_mc").x, clip("panel1_mc").y}; }
    // Adds shows, shows tried while no advert was ready, and requests, so any contact with the
    // adverts counts and 0 means there was none.
    int advertCalls() {
        return fakes().adverts.shows() + fakes().adverts.showsWhileNotReady() +
               static_cast<int>(fakes().adverts.requests().size());
    }
};

TEST_F(PanelTest, APanelItemSlidesItsPanelInOverTheBlockedView) {
    openPanel();
    EXPECT_TRUE(room().panelOpen());
    EXPECT_TRUE(root->ophide().visible);
    EXPECT_TRUE(clip("panel_stop").visible);
    EXPECT_FALSE(item(3).visible);
    EXPECT_EQ(room().heldItem(), 0) << "nothing is held while a panel is open";
    EXPECT_TRUE(slot(3).glow.has_value()) << "the slot keeps its glow";
    EXPECT_EQ(panelAt(), (engine::Point{-737.65, 309.95}));
    // Half of the time must leave the panel strictly between its two resting places; a jump
    // straight to the end would fail here.
    advance(500);
    EXPECT_GT(clip("panel1_mc").x, -737.65);
    EXPECT_LT(clip("panel1_mc").x, 527.35);
    advance(500);
    EXPECT_EQ(panelAt(), (engine::Point{527.35, 309.95}));
    EXPECT_FALSE(tap("hitobj1")) << "the blocker takes presses meant for the view";
    EXPECT_FALSE(tap("backbtn"));
    EXPECT_EQ(view(), "s1");
    ASSERT_TRUE(tap("inventory.obj1")) << "the bar stays usable";
    EXPECT_EQ(room().heldItem(), 1);
}

// The first close comes before item 4 is taken, so the container returns to the bar. The second
// comes after: item 3 gives up slot 3 and item 4 moves down from slot 4.
TEST_F(PanelTest, AContainerComesBackUntilItsContentIsTakenThenLeavesOnce) {
    openPanel();
    advance(1000);
    ASSERT_TRUE(tap("panel1_mc.close1"));
    EXPECT_FALSE(room().panelOpen());
    EXPECT_FALSE(root->ophide().visible);
    EXPECT_FALSE(clip("panel_stop").visible);
    EXPECT_TRUE(item(3).visible) << "back in the bar";
    EXPECT_FALSE(slot(3).glow.has_value());
    advance(1000);
    EXPECT_EQ(panelAt(), (engine::Point{-737.65, 309.95}));
    EXPECT_TRUE(clip("panel1_mc").visible) << "parked out of the screen, not hidden";

    tap("inventory.obj3");
    advance(1000);
    ASSERT_TRUE(tap("panel1_mc.object4"));
    EXPECT_EQ(room().inventory().slotOf(4), 4);
    tap("panel1_mc.close1");
    EXPECT_FALSE(item(3).visible);
    EXPECT_TRUE(room().isSet("a4"));
    EXPECT_EQ(room().inventory().slotOf(3), std::nullopt);
    EXPECT_EQ(room().inventory().slotOf(4), 3) << "the item above moved down";
    // No time has passed since the close, so the button can still be pressed. Running the removal
    // again would be a mistake now that slot 3 belongs to item 4.
    ASSERT_TRUE(tap("panel1_mc.close1")) << "still on the screen while it slides out";
    EXPECT_EQ(room().inventory().slotOf(4), 3) << "a second close removes nothing more";
    EXPECT_TRUE(item(4).visible);
}

// The clue sets ph1 inside the panel, and the item's icon in the bar takes up frame 2 when the
// panel closes.
TEST_F(PanelTest, ClosingPutsThePanelItemOnTheFrameItsFlagsSelect) {
    openPanel();
    advance(1000);
    ASSERT_TRUE(tap("panel1_mc.clue"));
    EXPECT_TRUE(room().isSet("ph1"));
    tap("panel1_mc.close1");
    EXPECT_EQ(item(3).currentFrame(), 2);
}

// The hook waits for use2, so the early call must leave item 3 in its slot and the adverts alone.
// Of the two calls after the flag, one may act: a single advert call is counted.
TEST_F(PanelTest, AHookCalledEarlyDoesNothingAndTwiceActsOnce) {
    takeAllOfS1();
    room().callHook("freefun1");
    EXPECT_EQ(room().inventory().slotOf(3), 3);
    EXPECT_EQ(advertCalls(), 0);
    room().setFlag("use2");
    room().callHook("freefun1");
    room().callHook("freefun1");
    EXPECT_FALSE(item(3).visible);
    EXPECT_EQ(room().inventory().slotOf(3), std::nullopt);
    EXPECT_EQ(advertCalls(), 1);
}

// Emptying a slot leaves the gap open, so item 2 stays in slot 2 until move_inv runs.
TEST_F(PanelTest, TheCompactionIsAHookToo) {
    takeAllOfS1();
    room().emptySlot(1);
    EXPECT_EQ(room().inventory().slotOf(2), 2);
    room().callHook("move_inv");
    EXPECT_EQ(room().inventory().slotOf(2), 1);
}

TEST_F(PanelTest, AnUnknownHookIsReported) {
    // Set before the call because the reported error is the wanted result, which the test then
    // reads itself.
    expectErrors = true;
    room().callHook("freefun9");
    ASSERT_EQ(runtime().diagnostics().errors().size(), 1u);
    EXPECT_NE(runtime().diagnostics().errors()[0].find("freefun9"), std::string::npos);
}

}  // namespace
}  // namespace room::test
