// The bar's own rules beyond those the built levels show: a full bar, second copies, emptying a slot
// that is no longer the item's, items stored without the gap closing, a removed held item, and an
// item's own pick-up steps.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

using BarRulesTest = AdjustedRoomTest;

TEST_F(BarRulesTest, AFullBarLeavesTheThingOnOfferAndLosesNothing) {
    start(3);  // the free-slot search of level 3 covers slots 1 to 25
    // Items 2 to 26 are 25 items, one for each slot, which leaves item 1 as the one still lying in
    // the room.
    for (int n = 2; n <= 26; ++n) room().storeItem(n);
    ASSERT_FALSE(room().inventory().hasFreeSlot());
    toCloseUp();
    // The press itself is handled, so tap returns true; the full bar shows only in what did not
    // change: the thing, its flag and the slots.
    ASSERT_TRUE(tap(thing(1)));
    EXPECT_TRUE(clip(thing(1)).visible);
    EXPECT_FALSE(room().isSet(takenFlag(1)));
    EXPECT_FALSE(room().inventory().slotOf(1));

    // Frees a single slot, and the same thing can then be taken, so the failed attempt has not
    // used it up.
    room().consumeItem(26);
    ASSERT_TRUE(tap(thing(1)));
    EXPECT_FALSE(clip(thing(1)).visible);
    EXPECT_TRUE(room().isSet(takenFlag(1)));
    EXPECT_TRUE(room().inventory().slotOf(1));
}

TEST_F(BarRulesTest, ASecondCopyOfAnItemKeepsTheSlotItHolds) {
    for (int level : {2, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        toCloseUp();
        tap(thing(1));
        tap(thing(2));
        // Taken by code, because the thing in the room has already been picked up. Items 1 and 2
        // must keep slots 1 and 2, and slot 3 must stay unclaimed.
        room().takeItem(1);
        EXPECT_EQ(room().inventory().slotOf(1), 1);
        EXPECT_EQ(room().inventory().slotOf(2), 2);
        EXPECT_EQ(room().inventory().slot(3).free, 0) << "no slot claimed for the copy";
    }
}

TEST_F(BarRulesTest, EmptyingTheSlotOfAnItemThatLeftTheBarTouchesNeitherItNorTheSlot) {
    start(10);
    toCloseUp();
    tap(thing(1));
    tap(thing(2));
    // Removing item 1 closes the gap, so item 2 moves from slot 2 to slot 1.
    room().consumeItem(1);
    itemClip(1).visible = true;  // shown again by the room's own steps, out of the bar
    // The argument is an item, not a slot. Item 1 no longer has a slot, so nothing may happen;
    // clearing the slot it used to hold would hit item 2, which sits there now.
    room().emptySlot(1);
    EXPECT_TRUE(itemClip(1).visible);
    EXPECT_EQ(room().inventory().slotOf(2), 1);
    EXPECT_TRUE(itemClip(2).visible);
}

TEST_F(BarRulesTest, AnItemStoredWithoutTheGapClosingLeavesTheNextArrowAsItWas) {
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "stored without" : "stored with the gap closing");
        start(9, [skipped](RoomSetup& s) {
            if (skipped) s.storedWithoutCompaction = {6};
        });
        // The sixth item lands in slot 6 in both runs. Only the arrow and its cover tell them
        // apart: stored with the gap closing, the arrow gets alpha 1 and the cover is hidden;
        // without it, neither happens.
        for (int n = 1; n <= 6; ++n) room().takeItem(n);
        EXPECT_EQ(room().inventory().slotOf(6), 6);
        EXPECT_EQ(clip(std::string(gen().nextArrow)).alpha == 1, !skipped);
        EXPECT_EQ(clip(std::string(gen().nextCover)).visible, skipped);
    }
}

TEST_F(BarRulesTest, AHeldItemThatLeavesTheBarIsHeldNoMore) {
    // The hook removes item 2, so the test covers both ways out of the bar: consumeItem for item 1
    // and a hook for item 2. Each must also clear the held item.
    start(10, [](RoomSetup& s) {
        s.flags.push_back({"fr1"});
        s.hooks = {{.name = "freefun1", .latch = "fr1", .item = 2}};
    });
    toCloseUp();
    tap(thing(1));
    tap(thing(2));
    tap(itemPath(1));
    room().consumeItem(1);
    EXPECT_EQ(room().heldItem(), 0);
    tap(itemPath(2));
    room().callHook("freefun1");
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(room().inventory().slotOf(2));
}

TEST_F(BarRulesTest, AnItemsOwnPickUpStepsRunForThatItemAlone) {
    start(9, [](RoomSetup& s) {
        s.flags.push_back({"seen2"});
        s.pickupSteps = {{.item = 2, .then = {set("seen2"), hideInRoom("target2")}}};
    });
    toCloseUp();
    ASSERT_TRUE(tap(thing(1)));
    EXPECT_FALSE(room().isSet("seen2"));
    EXPECT_TRUE(clip("target2").visible);
    // The extra steps come on top of the normal pick-up: item 2 still gets its slot.
    ASSERT_TRUE(tap(thing(2)));
    EXPECT_TRUE(room().isSet("seen2"));
    EXPECT_FALSE(clip("target2").visible);
    EXPECT_EQ(room().inventory().slotOf(2), 2);
}

}  // namespace
}  // namespace room::test
