// Level 12's inspection panels opened and closed again and again: each close runs the steps of every
// earlier opening to the same end, a container leaves the bar once, a lock's box closed before the lock
// is solved turns back, and an item a hook has taken out while its panel stood open stays out.
#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {
namespace {

using Level12Panels = Level12Test;

TEST_F(Level12Panels, TheWoodBoxStaysUntilBothThingsAreOutAndThenLeavesOnce) {
    start();
    inBar({11, 5, 2});
    for (int round = 0; round < 3; ++round) {
        openPanel(5);
        closePanel(2);
        EXPECT_TRUE(shown("inventory.obj5")) << "round " << round + 1;
        EXPECT_EQ(room().inventory().slotOf(5), 2);
    }
    openPanel(5);
    use(2, "panel2_mc.hitobj3");
    advance(900);
    take("panel2_mc.woods.object6");
    closePanel(2);
    EXPECT_EQ(frame("inventory.obj5"), 5) << "the icon shows what is left in the box";
    EXPECT_TRUE(shown("inventory.obj5.object7"));
    EXPECT_FALSE(shown("inventory.obj5.object6"));
    openPanel(5);
    take("panel2_mc.woods.object7");
    closePanel(2);
    EXPECT_FALSE(room().inventory().slotOf(5).has_value());
    EXPECT_FALSE(shown("inventory.obj5"));
    EXPECT_TRUE(flag("a6"));
    // The gap closed once: items 6 and 7 moved down behind the jade box.
    EXPECT_EQ(room().inventory().slotOf(11), 1);
    EXPECT_EQ(room().inventory().slotOf(6), 2);
    EXPECT_EQ(room().inventory().slotOf(7), 3);
}

TEST_F(Level12Panels, TheJadeBoxClosedBeforeItsLockIsSolvedTurnsBackAndItsLockStartsAfresh) {
    start();
    given({"ph18"});
    inBar({11});
    for (int round = 0; round < 2; ++round) {
        openPanel(11);
        ASSERT_TRUE(tap("panel4_mc.jadies.jaddi"));
        advance(300);
        ASSERT_TRUE(tap("panel4_mc.jadies.puzzled6.z1"));
        EXPECT_EQ(frame("panel4_mc.jadies.puzzled6.z1"), 2);
        closePanel(4);
        EXPECT_EQ(frame("panel4_mc.jadies"), 1) << "round " << round + 1;
        EXPECT_EQ(frame("inventory.obj11"), 1);
        EXPECT_TRUE(shown("inventory.obj11"));
    }
    openPanel(11);
    ASSERT_TRUE(tap("panel4_mc.jadies.jaddi"));
    EXPECT_EQ(frame("panel4_mc.jadies.puzzled6.z1"), 1) << "the lock is built afresh";
    setDials("panel4_mc.jadies.puzzled6", {8, 10, 2});
    advance(300);
    ASSERT_TRUE(flag("openjadi"));
    EXPECT_EQ(frame("panel4_mc.jadies"), 3);
    take("panel4_mc.jadies.object12");
    closePanel(4);
    EXPECT_FALSE(room().inventory().slotOf(11).has_value());
    EXPECT_EQ(room().inventory().slotOf(12), 1);
}

TEST_F(Level12Panels, TheRopeBagShowsItsStateAndLeavesOnceItsHandleIsTaken) {
    start();
    inBar({9, 12});
    openPanel(9);
    ASSERT_TRUE(tap("panel6_mc.ropes.rope"));
    closePanel(6);
    EXPECT_EQ(frame("inventory.obj9"), 2);
    openPanel(9);
    use(12, "panel6_mc.ropes.hitobj6");
    EXPECT_EQ(frame("panel6_mc.ropes"), 3);
    closePanel(6);
    EXPECT_EQ(frame("inventory.obj9"), 3);
    EXPECT_TRUE(shown("inventory.obj9"));
    openPanel(9);
    take("panel6_mc.ropes.object13");
    closePanel(6);
    EXPECT_FALSE(room().inventory().slotOf(9).has_value());
    EXPECT_EQ(room().inventory().slotOf(13), 1);
}

// The coffee maker's lock and the books' lock let their item go 300 ms after the last dial; a player who
// opens that item's panel in between closes it on an item that has left the bar.
TEST_F(Level12Panels, AnItemItsHookTookOutWhileItsPanelStoodOpenStaysOut) {
    struct Case {
        std::vector<std::string> flags;
        int item;
        int panel;
        const char* lockView;
        const char* lock;
        std::vector<int> dials;
        const char* latch;
    };
    const Case cases[] = {
        {{"ph10", "ph11", "ph12", "ph13", "ph14", "ph15"}, 4, 1, "s14", "puzzled3", {1, 2, 3}, "fr1"},
        {{"use4", "ph16"}, 7, 3, "s16", "puzzled4", {4, 1, 2, 3}, "fr2"},
    };
    for (const Case& c : cases) {
        start();
        given(c.flags);
        inBar({11, c.item});
        visit(c.lockView);
        setDials(c.lock, c.dials);
        select(c.item);
        ASSERT_TRUE(room().panelOpen());
        advance(300);
        ASSERT_TRUE(flag(c.latch)) << c.lock;
        EXPECT_FALSE(room().inventory().slotOf(c.item).has_value());
        closePanel(c.panel);
        EXPECT_FALSE(shown("inventory.obj" + std::to_string(c.item))) << "item " << c.item;
        // The freed slot takes the next item, shown alone there.
        inBar({3});
        EXPECT_EQ(room().inventory().slotOf(3), 2);
        EXPECT_TRUE(shown("inventory.obj3"));
        EXPECT_FALSE(shown("inventory.obj" + std::to_string(c.item)));
    }
}

}  // namespace
}  // namespace levels::level12::test
