// Level 10's items: the use rules with their gates, the colour hook, the panels with their clue clips,
// the two container items and the release hooks.
#include "tests/levels/level10/road.h"

namespace levels::level10::test {
namespace {

class Level10ItemsTest : public Level10Road {
  protected:
    // Items 3 and 5 to 8 in the bar, the chart read (or not), standing in the colour stands' view.
    void toTheStands(bool readChart) {
        playTo(BarnPhoto);
        visit("s5");
        take("object3");
        if (readChart) {
            openPanel(3);
            ASSERT_TRUE(tap("panel1_mc.clue1_mc.clues"));
            closePanel(1);
        }
        visit("s6");
    }
};

TEST_F(Level10ItemsTest, ABallNeedsTheChartAndItsOwnStand) {
    toTheStands(false);
    use(7, "hitobj3");  // the right stand, but the chart is unread
    EXPECT_EQ(flag("use3"), 0);
    EXPECT_EQ(room().heldItem(), 0) << "the selection is dropped all the same";
    EXPECT_TRUE(room().inventory().slotOf(7));
    visit("s5");
    openPanel(3);
    ASSERT_TRUE(tap("panel1_mc.clue1_mc.clues"));
    closePanel(1);
    EXPECT_EQ(frame("inventory.obj3"), 2);
    visit("s6");
    use(5, "hitobj6");  // the green ball on the blue stand
    EXPECT_EQ(flag("use6"), 0);
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_TRUE(shown("hitobj6"));
}

TEST_F(Level10ItemsTest, TheFourthBallLetsTheChartGoOnce) {
    toTheStands(true);
    use(7, "hitobj3");
    use(5, "hitobj4");
    use(8, "hitobj5");
    visit("bg1");
    visit("s6");
    struct Stand {
        const char* prop;
        const char* target;
    };
    for (const Stand s :
         {Stand{"orange1", "hitobj3"}, Stand{"green1", "hitobj4"}, Stand{"red1", "hitobj5"}}) {
        EXPECT_EQ(frame(s.prop), 2) << s.prop;
        EXPECT_FALSE(shown(s.target)) << s.target;
    }
    EXPECT_EQ(frame("blue1"), 1);
    EXPECT_TRUE(room().inventory().slotOf(3)) << "the chart stays until the last ball";
    const int ads = interstitials();
    use(6, "hitobj6");
    EXPECT_EQ(frame("blue1"), 2);
    EXPECT_FALSE(room().inventory().slotOf(3));
    EXPECT_FALSE(clip("inventory.obj3").visible);
    EXPECT_EQ(flag("fr2"), 1);
    EXPECT_EQ(interstitials(), ads + 1);
    // A second call finds its latch set.
    room().callHook("freefun2");
    EXPECT_EQ(interstitials(), ads + 1);
    // The blue stand now offers items 9 and 10; its twin on the wall hides them once taken.
    take("blue1.object9");
    visit("bg1");
    EXPECT_EQ(frame("blue1"), 2);
    EXPECT_FALSE(shown("blue1.object9"));
    EXPECT_TRUE(shown("blue1.object10"));
}

TEST_F(Level10ItemsTest, AHeldItemStaysHeldOnTheWayToItsTarget) {
    playTo(Sofa);
    select(1);
    visit("s3");
    visit("s2");
    EXPECT_EQ(room().heldItem(), 1);
    EXPECT_FALSE(clip("inventory.obj1").glow.has_value()) << "the wall clears the glow";
    ASSERT_TRUE(tap("hitobj1"));
    EXPECT_EQ(flag("use1"), 1);
    EXPECT_EQ(frame("photoframe1"), 2);
}

TEST_F(Level10ItemsTest, AnOpenPanelCoversTheViewButNotTheBar) {
    toTheStands(false);
    const int slot = *room().inventory().slotOf(3);
    openPanel(3);
    EXPECT_TRUE(clip("inventory.pos" + std::to_string(slot)).glow.has_value()) << "the slot keeps its glow";
    EXPECT_TRUE(shown("panel_stop"));
    EXPECT_TRUE(root->ophide().visible);
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(clip("inventory.obj3").visible);
    EXPECT_FALSE(tap("hitobj3"));
    EXPECT_FALSE(tap("backbtn"));
    EXPECT_EQ(view(), "s6");
    select(7);
    EXPECT_EQ(room().heldItem(), 7);
    closePanel(1);
    EXPECT_FALSE(shown("panel_stop"));
    EXPECT_TRUE(clip("inventory.obj3").visible);
    EXPECT_EQ(room().heldItem(), 0);
}

TEST_F(Level10ItemsTest, TheBoxsLidClosesAgainUntilItsLockIsSolved) {
    playTo(Cups);
    openPanel(4);
    ASSERT_TRUE(tap("panel2_mc.box.boxx1"));
    EXPECT_EQ(flag("ph8"), 1);
    EXPECT_TRUE(exists("panel2_mc.box.puzzleb3"));
    closePanel(2);
    EXPECT_EQ(frame("panel2_mc.box"), 1);
    EXPECT_EQ(frame("inventory.obj4"), 1);
    EXPECT_TRUE(clip("inventory.obj4").visible) << "the box comes back while the envelope is inside";
    openPanel(4);
    EXPECT_TRUE(shown("panel2_mc.box.boxx1"));
    EXPECT_FALSE(exists("panel2_mc.box.puzzleb3"));
    ASSERT_TRUE(tap("panel2_mc.box.boxx1"));
    const int ads = interstitials();
    solveCountingLock("panel2_mc.box.puzzleb3", {5, 4, 3, 2});
    EXPECT_EQ(interstitials(), ads + 1);
    advance(300);
    EXPECT_EQ(flag("opennumber"), 1);
    EXPECT_EQ(frame("panel2_mc.box"), 3);
}

struct ContainerCase {
    Level10Road::Step before;
    int container, panel;
    const char* content;
};

class Level10ContainerTest : public Level10Road, public ::testing::WithParamInterface<ContainerCase> {
  protected:
    // Shows the content in the container's panel, without taking it.
    void reveal(int container) {
        if (container == 4) {
            ASSERT_TRUE(tap("panel2_mc.box.boxx1"));
            solveCountingLock("panel2_mc.box.puzzleb3", {5, 4, 3, 2});
            advance(300);
        } else {
            ASSERT_TRUE(tap("panel4_mc.clue4_mc.hclue1"));
        }
    }
};

TEST_P(Level10ContainerTest, AContainerLeavesTheBarOnceItsContentIsTaken) {
    const ContainerCase c = GetParam();
    const std::string item = "inventory.obj" + std::to_string(c.container);
    playTo(c.before);
    openPanel(c.container);
    reveal(c.container);
    closePanel(c.panel);  // closed before the content is taken: the container comes back
    ASSERT_TRUE(clip(item).visible);
    openPanel(c.container);
    take(c.content);
    closePanel(c.panel);
    EXPECT_FALSE(room().inventory().slotOf(c.container));
    EXPECT_FALSE(clip(item).visible);
    EXPECT_EQ(frame(item), 2);
    // The items above it moved down: the taken slots are one run from slot 1.
    bool gap = false;
    for (int k = 1; k <= 30; ++k) {
        const bool taken = room().inventory().slot(k).free == 1;
        EXPECT_FALSE(gap && taken) << "slot " << k << " is taken above an empty one";
        gap = gap || !taken;
    }
}

// The box (item 4) holds the envelope (item 14), which holds the corner (item 15).
INSTANTIATE_TEST_SUITE_P(BoxAndEnvelope, Level10ContainerTest,
                         ::testing::Values(ContainerCase{Level10Road::Cups, 4, 2, "panel2_mc.box.object14"},
                                           ContainerCase{Level10Road::Box, 14, 4,
                                                         "panel4_mc.clue4_mc.object15"}),
                         [](const auto& info) { return "item" + std::to_string(info.param.container); });

TEST_F(Level10ItemsTest, TheNotesCornerIsJoinedInsideItsPanel) {
    playTo(Envelope);
    openPanel(9);
    ASSERT_TRUE(tap("panel3_mc.cllue.hclue"));
    EXPECT_EQ(frame("panel3_mc.cllue"), 2);
    closePanel(3);
    EXPECT_EQ(frame("inventory.obj9"), 2);
    // Left on its second frame, the clue clip shows it again at the next opening.
    openPanel(9);
    EXPECT_EQ(frame("panel3_mc.cllue"), 2);
    use(15, "panel3_mc.cllue.hitobj10");
    EXPECT_EQ(flag("use10"), 1);
    EXPECT_EQ(frame("panel3_mc.cllue"), 3);
    EXPECT_FALSE(room().inventory().slotOf(15));
    ASSERT_TRUE(tap("panel3_mc.cllue.join1"));
    EXPECT_EQ(flag("ph11"), 1);
    EXPECT_EQ(frame("panel3_mc.cllue"), 4);
    closePanel(3);
    EXPECT_EQ(frame("inventory.obj9"), 4);
    EXPECT_TRUE(clip("inventory.obj9").visible);
}

TEST_F(Level10ItemsTest, TheDoorHookWaitsForTheDoorAndActsOnce) {
    playTo(Note);
    const int ads = interstitials();
    room().callHook("freefun1");
    EXPECT_EQ(flag("fr1"), 0);
    EXPECT_TRUE(room().inventory().slotOf(9));
    EXPECT_EQ(interstitials(), ads);
    room().setFlag("opendoor");
    room().callHook("freefun1");
    room().callHook("freefun1");
    EXPECT_FALSE(room().inventory().slotOf(9));
    EXPECT_EQ(interstitials(), ads + 1);
}

}  // namespace
}  // namespace levels::level10::test
