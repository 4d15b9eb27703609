// Pick-up, selection with its glow, and item use through the room's rules.
#include <gtest/gtest.h>

#include "tests/room/fixture_room10.h"

namespace room::test {
namespace {

// The taken flag, the bar and the thing's clip have to agree after a pick-up, and still agree when
// the view is left and entered again.
TEST_F(Room10Test, APickUpHidesTheThingAndFillsTheFirstSlot) {
    tap("hit1");
    ASSERT_TRUE(tap("object1"));
    EXPECT_FALSE(clip("object1").visible);
    EXPECT_TRUE(room().isSet("n1"));
    EXPECT_EQ(room().inventory().slotOf(1), 1);
    // The item takes its slot's x; before the pick-up it is not in the slot.
    EXPECT_EQ(item(1).x, slot(1).x);
    EXPECT_TRUE(item(1).shownOnStage());
    tap("backbtn");
    EXPECT_FALSE(clip("object1").visible) << "the wall's display of the thing";
    tap("hit1");
    EXPECT_FALSE(clip("object1").visible) << "a taken thing stays hidden at the next entry";
}

TEST_F(Room10Test, SelectionGlowsTheItemAndItsSlotAndMovesWithThePress) {
    takeAllOfS1();
    ASSERT_TRUE(tap("inventory.obj1"));
    EXPECT_EQ(room().heldItem(), 1);
    EXPECT_EQ(item(1).glow, G10.itemGlow);
    EXPECT_EQ(slot(1).glow, G10.slotGlow);
    // The selection moves straight across: item 1 and slot 1 lose their glow without a press on
    // anything else.
    tap("inventory.obj2");
    EXPECT_EQ(room().heldItem(), 2);
    EXPECT_FALSE(item(1).glow.has_value());
    EXPECT_FALSE(slot(1).glow.has_value());
    EXPECT_TRUE(item(2).glow.has_value());
    tap("inventory.obj2");
    EXPECT_EQ(room().heldItem(), 2) << "pressing the held item again keeps it";
    EXPECT_TRUE(slot(2).glow.has_value());
}

TEST_F(Room10Test, AFittingRuleChangesTheSceneAndUsesTheItemUp) {
    takeAllOfS1();
    tap("inventory.obj1");
    // takeAllOfS1 ends on the wall, so the close-up with the target has to be entered again.
    tap("hit1");
    ASSERT_TRUE(tap("hitobj1"));
    EXPECT_TRUE(room().isSet("use1"));
    EXPECT_EQ(clip("lamp").currentFrame(), 2);
    EXPECT_FALSE(clip("hitobj1").visible);
    EXPECT_FALSE(item(1).visible);
    // Item 1 leaves slot 1 and item 2 moves up from slot 2.
    EXPECT_EQ(room().inventory().slotOf(2), 1) << "the gap closes";
    EXPECT_EQ(room().heldItem(), 0);
    // Slot 1 now shows item 2, so a glow left from item 1 would mark the wrong item.
    EXPECT_FALSE(slot(1).glow.has_value());
}

TEST_F(Room10Test, ATargetPressWithAWrongItemOrNoneChangesNothingButTheSelection) {
    takeAllOfS1();
    tap("hit1");
    tap("hitobj1");
    EXPECT_FALSE(room().isSet("use1")) << "nothing held";
    tap("inventory.obj2");
    tap("hitobj1");
    EXPECT_FALSE(room().isSet("use1"));
    EXPECT_TRUE(clip("hitobj1").visible);
    // A miss does not move the item: it stays in slot 2, where the pick-up put it.
    EXPECT_EQ(room().inventory().slotOf(2), 2);
    EXPECT_EQ(room().heldItem(), 0) << "the selection is dropped all the same";
}

TEST_F(Room10Test, UsingUpAnItemTwiceLeavesTheItemNowInItsSlotAlone) {
    takeAllOfS1();
    room().consumeItem(1);
    ASSERT_EQ(room().inventory().slotOf(2), 1);
    // Item 1 has no slot any more. Freeing the slot it used to have would take item 2 out of the
    // bar.
    room().consumeItem(1);
    EXPECT_EQ(room().inventory().slotOf(2), 1) << "slot 1 now holds item 2 and is not freed";
    // Here 1 means that the slot is filled.
    EXPECT_EQ(room().inventory().slot(1).free, 1);
    EXPECT_TRUE(item(2).visible);
}

TEST_F(Room10Test, AHeldItemStaysHeldThroughOtherViews) {
    takeAllOfS1();
    tap("inventory.obj1");
    tap("hit2");
    tap("backbtn");
    tap("hit1");
    // One view deeper and back, after a visit to another view from the wall: neither path may drop
    // the selection.
    tap("hita");
    tap("backbtn");
    EXPECT_EQ(room().heldItem(), 1);
    tap("hitobj1");
    EXPECT_TRUE(room().isSet("use1"));
}

TEST_F(Room10Test, ARuleWaitsForTheFlagsItNeeds) {
    takeAllOfS1();
    tap("inventory.obj2");
    tap("hit2");
    tap("hitobj2");
    EXPECT_FALSE(room().isSet("use2"));
    // With the needed flag set, the same item on the same target now fires the rule.
    room().setFlag("ph1");
    // The miss dropped the selection, so the item has to be picked again before the second try.
    tap("inventory.obj2");
    tap("hitobj2");
    EXPECT_TRUE(room().isSet("use2"));
}

}  // namespace
}  // namespace room::test
