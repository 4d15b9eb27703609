// Level 13's inspection panels opened and closed again and again: the close handlers wired at every
// opening change nothing more, a container leaves the bar exactly once, a box closed before its lock is
// solved shuts again, and an item that leaves the bar while a panel is about is neither held nor shown
// again.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

class Level13Panels : public Level13Test {
  protected:
    void take(const std::string& view, const std::string& thing) {
        visit(view);
        ASSERT_TRUE(tap(thing));
    }
};

TEST_F(Level13Panels, TheFlowerBoxLeavesOnceAfterManyOpeningsAndTheBarClosesItsGapOnce) {
    start();
    take("s2", "object1");
    take("s8", "object2");
    for (int i = 0; i < 3; ++i) {
        openPanel(1);
        closePanel(1);
        EXPECT_TRUE(shown("inventory.obj1")) << "the bulb is still in the box";
        EXPECT_EQ(frame("inventory.obj1"), 1);
    }
    openPanel(1);
    ASSERT_TRUE(tap("panel1_mc.flowers.flpot"));
    ASSERT_TRUE(tap("panel1_mc.flowers.object3"));
    EXPECT_EQ(slotOf(3), 3);
    closePanel(1);  // four close handlers by now
    EXPECT_TRUE(flag("a3"));
    EXPECT_FALSE(slotOf(1).has_value());
    EXPECT_FALSE(shown("inventory.obj1"));
    EXPECT_EQ(slotOf(2), 1);
    EXPECT_EQ(slotOf(3), 2) << "one gap, closed once";
    EXPECT_EQ(room().findFreeSlot(), 3);
}

TEST_F(Level13Panels, TheChestClosedBeforeItsCountIsSolvedShutsAgain) {
    start();
    setFlags({"ph7", "ph2"});
    take("s13", "boxcupboard.object9");
    for (int i = 0; i < 2; ++i) {
        openPanel(9);
        EXPECT_EQ(frame("panel5_mc.boxx"), 1);
        ASSERT_TRUE(tap("panel5_mc.boxx.box"));
        EXPECT_EQ(frame("panel5_mc.boxx"), 2);
        closePanel(5);
        EXPECT_EQ(frame("panel5_mc.boxx"), 1);
        EXPECT_EQ(frame("inventory.obj9"), 1);
        EXPECT_TRUE(shown("inventory.obj9"));
    }
}

// Item 6's card is this room's clue: the count, not level 10's words on that room's colour stands.
TEST_F(Level13Panels, TheCountCardReadsOnlyTheCount) {
    start();
    room().takeItem(6);
    openPanel(6);
    EXPECT_EQ(clip("panel2_mc.clue2").caption().find("colour"), std::string::npos);
    ASSERT_TRUE(tap("panel2_mc.clue2.clues"));
    EXPECT_TRUE(flag("ph2"));
    EXPECT_EQ(clip("panel2_mc.clue2").caption(), "Count the keys: 1 1 2 2 2 3");
}

// Item 6 held while item 9's panel is open, when the count puzzle's hook takes it: it is no longer held,
// and the chest leaves once both things are out, however many handlers its close button has.
TEST_F(Level13Panels, TheCountPuzzleTakesAHeldItemAndTheChestLeavesOnce) {
    start();
    setFlags({"opennumber", "ph2", "ph7"});
    take("s9", "cupboard1.object6");
    take("s13", "boxcupboard.object9");
    openPanel(9);
    closePanel(5);
    openPanel(9);
    ASSERT_TRUE(tap("panel5_mc.boxx.box"));
    advance(300);
    select(6);  // a panel item pressed while a panel is open is only selected
    ASSERT_EQ(room().heldItem(), 6);
    for (int key : {1, 1, 2, 2, 2, 3})
        ASSERT_TRUE(tap("panel5_mc.boxx.puzzleecount.puz.s" + std::to_string(key)));
    advance(200);
    ASSERT_TRUE(flag("opengear"));
    EXPECT_FALSE(slotOf(6).has_value());
    EXPECT_EQ(room().heldItem(), 0) << "the hold ends with the removal";
    EXPECT_FALSE(room().inventory().slotClip(1)->glow.has_value()) << "and so does the glow of its slot";
    EXPECT_EQ(frame("panel5_mc.boxx"), 3);
    ASSERT_TRUE(tap("panel5_mc.boxx.object10"));
    ASSERT_TRUE(tap("panel5_mc.boxx.wheels6"));
    closePanel(5);
    EXPECT_TRUE(flag("a10"));
    EXPECT_FALSE(slotOf(9).has_value());
    EXPECT_FALSE(shown("inventory.obj9"));
    EXPECT_EQ(slotOf(10), 1);
    EXPECT_EQ(slotOf(5), 2);
}

// The wheel puzzle's hook takes item 12 2000 ms after the third latch; its panel cannot be opened in
// that time.
TEST_F(Level13Panels, TheColourCardCannotBeOpenedWhileTheWheelPuzzleFinishes) {
    start();
    setFlags({"use5", "openround", "use6", "use7", "use8", "ph6"});
    take("s14", "roundrot.object12");
    visit("s17");
    advance(300);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("wheelpuzz.colorspuz.z2"));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tap("wheelpuzz.colorspuz.z3"));
    ASSERT_TRUE(tap("wheelpuzz.colorspuz.z1"));
    advance(1000);
    EXPECT_FALSE(tap("inventory.obj12")) << "the blocker takes the press";
    EXPECT_FALSE(room().panelOpen());
    advance(1000);
    EXPECT_FALSE(slotOf(12).has_value());
}

// Opened before and closed after the removal, the close shows no icon over the freed slot, where the next
// pick-up lands.
TEST_F(Level13Panels, ARemovedColourCardStaysRemovedWhenItsPanelCloses) {
    start();
    setFlags({"use5", "openround"});
    take("s14", "roundrot.object12");
    openPanel(12);
    setFlags({"openwheels"});
    room().callHook("freefun4");
    closePanel(6);
    EXPECT_FALSE(shown("inventory.obj12"));
    take("s14", "roundrot.object11");
    EXPECT_EQ(slotOf(11), 1);
    EXPECT_TRUE(shown("inventory.obj11"));
}

}  // namespace
}  // namespace levels::level13::test
