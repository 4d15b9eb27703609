// The laces and the boots: the lace frame takes the first lace only with both held and keeps item 26 for
// the second; a boot's panel, closed at each stage, keeps the boot, shows its changed icon, or lets it
// leave the bar once; and a second boot pressed while a panel is open only takes the glow.
#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

class Level3LacesTest : public Level3Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startLevel()); }
    // Sets the flags d31 and up that mark laces as taken, along with the stack and its counter, so
    // the two agree: two laces give d31, d32 and a count of 2.
    void giveLaces(int count) {
        for (int k = 1; k <= count; ++k) room().setFlag("d3" + std::to_string(k));
        giveStack(26, count);
    }
    engine::Point at(const std::string& path) { return {clip(path).x, clip(path).y}; }
};

// The same press on the frame is tried with one lace and then with two. Placing the first brings
// the count from 2 to 1 and keeps the item in slot 1; placing the second brings it to 0, and the
// item leaves the bar.
TEST_F(Level3LacesTest, TheFirstLaceWaitsForTheSecondAndKeepsItem26WithOneLace) {
    giveLaces(1);
    enter("zpg3");
    use(26, "frames.frames");
    EXPECT_EQ(flag("d33"), 0);
    EXPECT_EQ(frame("frames"), 1);
    EXPECT_EQ(room().heldItem(), 26) << "refused, it stays selected";

    giveLaces(2);
    use(26, "frames.frames");
    EXPECT_EQ(flag("d33"), 1);
    EXPECT_EQ(frame("frames"), 2);
    EXPECT_EQ(flag("count"), 1);
    EXPECT_EQ(room().inventory().slotOf(26), 1);
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(itemGlows(26));
    // The slot's glow outlasts the selection: nothing is held and the item no longer glows, but
    // slot 1 does.
    EXPECT_TRUE(slotGlows(1));
    runtime().pointerMove(centreOf(clip(item(26))));
    EXPECT_EQ(clip("name_mc.name_txt").text(), "1\tSHOE LACE ");

    use(26, "frames.frames2");
    EXPECT_EQ(flag("d34"), 1);
    EXPECT_EQ(frame("frames"), 3);
    EXPECT_EQ(flag("count"), 0);
    EXPECT_FALSE(room().inventory().slotOf(26));
    EXPECT_EQ(room().heldItem(), 0);
}

TEST_F(Level3LacesTest, TheLaceFramesCopyOnTheWallTakesNoLace) {
    giveLaces(2);
    // With d33 set and the count put back to 1, the room stands as it does after the first lace is
    // placed, when the real frame would accept the second.
    room().setFlag("d33");
    room().setFlag("count", 1);
    // The room is already on pg1, so this leaves and comes back, and the copy shows frame 2 for
    // the lace already placed.
    enter("pg1");
    EXPECT_EQ(frame("show_mc"), 2);
    use(26, "show_mc.frames2");
    EXPECT_EQ(flag("d34"), 0);
    EXPECT_EQ(room().heldItem(), 26);
}

TEST_F(Level3LacesTest, ABootPanelClosedAtEachStage) {
    struct Case {
        const char* name;
        int steps;  // 0: closed at once, 1: after the boot's button, 2: after its lace too
        bool iconShown;
        int iconFrame;
        bool inBar;
    };
    // The button alone changes the icon to frame 2 and keeps the boot; only taking the lace as
    // well makes it leave the bar.
    for (const Case c : {Case{"closed at once", 0, true, 1, true}, Case{"after the button", 1, true, 2, true},
                         Case{"after the lace", 2, false, 2, false}}) {
        SCOPED_TRACE(c.name);
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        give(30);
        // Item 1 sits in slot 2 behind the boot, so it shows whether the gap closes.
        give(1);
        select(30);
        EXPECT_EQ(room().lookup("s10"), 1);
        EXPECT_EQ(at("panel2_mc"), (engine::Point{516.9, 275.45}));
        EXPECT_TRUE(shown("stop_mc"));
        EXPECT_TRUE(root->ophide().visible);
        EXPECT_FALSE(clip(item(30)).visible) << "the icon goes while its panel is open";
        // The boot still counts as held although its icon is hidden.
        EXPECT_EQ(room().heldItem(), 30);
        if (c.steps >= 1) {
            click("panel2_mc.d1");
            EXPECT_EQ(flag("b1"), 1);
        }
        if (c.steps >= 2) {
            click("panel2_mc.d1.boot2");
            EXPECT_EQ(flag("d32"), 1);
        }
        click("panel2_mc.close2");
        EXPECT_EQ(room().lookup("s10"), 0);
        // The panel's parked place, far below its open position.
        EXPECT_EQ(at("panel2_mc"), (engine::Point{593.45, 1579.75}));
        EXPECT_FALSE(shown("stop_mc"));
        EXPECT_FALSE(root->ophide().visible);
        EXPECT_EQ(clip(item(30)).visible, c.iconShown) << "no ghost icon";
        EXPECT_EQ(frame(item(30) + ".boot2"), c.iconFrame);
        EXPECT_EQ(room().inventory().slotOf(30).has_value(), c.inBar);
        EXPECT_EQ(room().inventory().slotOf(1), c.inBar ? 2 : 1) << "the gap closed";
        EXPECT_FALSE(itemGlows(30));
        EXPECT_FALSE(slotGlows(1));
        if (c.steps == 2) {
            // Item 1 has moved down to slot 1, so the lace stands right behind it.
            EXPECT_EQ(room().inventory().slotOf(26), 2) << "the lace took a slot";
        }
    }
}

// Item 29 belongs to panel1_mc and item 30 to panel2_mc. The second press does change the held
// item, which select checks, but panel 1 stays open and boot 30 keeps its icon, since no panel
// opened for it.
TEST_F(Level3LacesTest, TheOtherBootPressedWhileAPanelIsOpenOnlyTakesTheGlow) {
    give(29);
    give(30);
    select(29);
    ASSERT_EQ(at("panel1_mc"), (engine::Point{516.9, 275.45}));
    select(30);
    EXPECT_EQ(at("panel2_mc"), (engine::Point{593.45, 1579.75})) << "its panel stays closed";
    EXPECT_EQ(at("panel1_mc"), (engine::Point{516.9, 275.45}));
    EXPECT_TRUE(itemGlows(30));
    EXPECT_TRUE(slotGlows(2));
    EXPECT_FALSE(slotGlows(1));
    EXPECT_TRUE(clip(item(30)).visible);
}

}  // namespace
}  // namespace levels::level03::test
