// What the generation profiles change in the same room: start steps, press events, back navigation,
// the selection after a target press, held flags, item carriers and the end.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/room/generation_rooms.h"
#include "tests/room/room_fixture.h"

namespace room::test {
namespace {

// Each test drives the same generated room under several profiles and compares what differs. Names
// are asked of the running room's profile, so the helpers work only after a start.
class GenerationTest : public RoomTest {
  protected:
    // Can be called again within one test; each call loads and starts a new game. A fatal failure
    // while loading leaves this helper only, not the test that called it.
    void start(int level) {
        ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(level));
        startRoom(level);
    }
    const Generation& gen() { return room().generation(); }
    // Into the close-up, through the room's own code (the wall has no hotspots here).
    void toCloseUp() { room().gotoView("z1"); }
    std::string thing(int n) { return gen().thing.compose(n); }
    // A path from the room down through the bar, as the items are children of the bar and not of
    // the room.
    std::string itemPath(int n) { return std::string(gen().bar) + "." + gen().item.compose(n); }
};

TEST_F(GenerationTest, TheFirstStartSetsTheArrowsAsEachGenerationDoes) {
    struct Case {
        int level;
        double alpha;  // both arrows
        bool covered;
    };
    for (const Case c : {Case{1, 0.5, true}, Case{2, 0.5, true}, Case{3, 0.5, true}, Case{4, 0.5, true},
                         Case{5, 0.58, true}, Case{6, 0.58, true}, Case{9, 0.7, true}, Case{10, 0.7, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start(c.level);
        EXPECT_EQ(clip(std::string(gen().nextArrow)).alpha, c.alpha);
        EXPECT_EQ(clip(std::string(gen().prevArrow)).alpha, c.alpha);
        EXPECT_EQ(clip(std::string(gen().nextCover)).visible, c.covered);
        EXPECT_TRUE(room().started());
        // An id of 0 means that no clock runs, which is what the end of a level leaves.
        EXPECT_NE(root->tId(c.level), 0u) << "the level's clock runs";
    }
}

TEST_F(GenerationTest, LevelsOneAndTwoSaveProgressAtTheirFirstStartOnly) {
    for (int level : {1, 2, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);  // a fresh game, with fresh fakes: whatever they saved, the start saved
        EXPECT_EQ(fakes().store.flushes() > 0, level <= 2);
        // Read after the start, so that the count below can grow only through the visit to the
        // close-up and the return.
        const int afterStart = fakes().store.flushes();
        toCloseUp();
        room().goBack();
        // Longer than the longest start delay in these tests (100 ms at level 4), so a start
        // repeated by the return would have run by now.
        advance(200);
        EXPECT_EQ(fakes().store.flushes(), afterStart) << "not again on a later return";
    }
}

TEST_F(GenerationTest, EachStartsAfterItsOwnDelay) {
    struct Case {
        int level;
        engine::Millis delay;  // after the room's first frame; -1: at once
    };
    for (const Case c : {Case{1, -1}, Case{4, 100}, Case{5, 10}, Case{10, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        loadGenerationRoom(c.level);
        // The room is brought up by hand, because after startRoom its start is already done and
        // the moments before it could not be seen.
        root = shell::startGame(runtime());
        root->lev = c.level;
        root->jumpTo("addlevel");
        advance(10);
        auto* r = dynamic_cast<Room*>(root->bgClip.get());
        // Asserted before use: the cast gives null if the background clip is missing or is not a
        // Room.
        ASSERT_NE(r, nullptr);
        if (c.delay < 0) {
            EXPECT_TRUE(r->started());
            continue;
        }
        if (c.delay > 0) {
            // Checks both sides of the limit. With a delay of 100 the room has not started after
            // 99 ms and has started 1 ms later.
            advance(c.delay - 1);
            EXPECT_FALSE(r->started());
        }
        // For a delay of 0, advancing by 0 still runs what is due now without letting time pass.
        advance(c.delay > 0 ? 1 : 0);
        EXPECT_TRUE(r->started());
    }
}

TEST_F(GenerationTest, LevelsOneAndThreeReactOnAClickTheOthersOnPressDown) {
    for (int level : {1, 3, 4, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        toCloseUp();
        // Press without release, so that the two kinds of level can be told apart before the
        // pointer goes up.
        press(thing(1));
        const bool onDown = level != 1 && level != 3;
        EXPECT_EQ(room().isSet(std::string(gen().takenPrefix) + "1"), onDown);
        // The release completes the click for levels 1 and 3. For the others the flag is already
        // set and has to stay so.
        runtime().pointerUp(centreOf(clip(thing(1))));
        EXPECT_TRUE(room().isSet(std::string(gen().takenPrefix) + "1"));
    }
}

TEST_F(GenerationTest, LevelOneGoesBackToItsWallWithoutAStack) {
    start(1);
    toCloseUp();
    // The stack is empty even inside the close-up, so the way back to the wall cannot come from
    // it.
    EXPECT_TRUE(room().backStack().empty());
    ASSERT_TRUE(tap("bck_btn"));
    EXPECT_EQ(view(), "bg");
}

TEST_F(GenerationTest, LevelNinesBackReadsNoFlagOfTheRoom) {
    start(9);
    toCloseUp();
    // The flag is not even declared here, so the back press has to work without it.
    EXPECT_FALSE(room().flags().declared("still"));
    ASSERT_TRUE(tap("bck_btn"));
    EXPECT_EQ(view(), "s1");
}

TEST_F(GenerationTest, OnlyLevelNinePutsARefusedItemBackToFullSize) {
    for (int level : {9, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        toCloseUp();
        tap(thing(2));
        engine::Clip& item = *room().inventory().itemClip(2);
        // Shrunk by hand, so that a reset to full size can be seen.
        item.scaleX = item.scaleY = 0.5;
        tap(itemPath(2));
        tap("target1");  // item 2 fits no rule
        EXPECT_EQ(item.scaleX, level == 9 ? 1 : 0.5);
        EXPECT_EQ(item.scaleY, level == 9 ? 1 : 0.5);
        // Item 2 is the only one picked up, so it has the first slot.
        EXPECT_EQ(room().inventory().slotOf(2), 1) << "it stays in the bar";
        EXPECT_EQ(room().heldItem(), 0);
    }
}

TEST_F(GenerationTest, WhatATargetPressLeavesSelected) {
    struct Case {
        int level;
        bool heldAfterMiss;
        bool heldAfterRule;
        bool glowAfterMiss;
        bool glowAfterRule;
    };
    // A fired rule uses its item up, and an item that leaves the bar is held no more.
    for (const Case c : {Case{1, true, false, true, false}, Case{2, true, false, true, true},
                         Case{3, true, false, true, true}, Case{10, false, false, false, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start(c.level);
        toCloseUp();
        // Both items are taken first, then the miss is tried before the hit, because the fired
        // rule removes item 1 from the bar.
        tap(thing(1));
        tap(thing(2));
        tap(itemPath(2));
        tap("target1");  // item 2 fits no rule
        EXPECT_EQ(room().heldItem() == 2, c.heldAfterMiss);
        EXPECT_EQ(room().inventory().itemClip(2)->glow.has_value(), c.glowAfterMiss);
        // After the miss, levels 1 to 3 still hold item 2, so this press moves the selection; at
        // level 10 it starts a new one.
        tap(itemPath(1));
        tap("target1");
        EXPECT_TRUE(room().isSet("used1"));
        EXPECT_EQ(room().heldItem() == 1, c.heldAfterRule);
        EXPECT_EQ(room().inventory().itemClip(1)->glow.has_value(), c.glowAfterRule);
        // At levels 2 and 3 the slot goes on glowing although its item has been used up and is no
        // longer held.
        EXPECT_EQ(room().inventory().slotClip(1)->glow.has_value(), c.glowAfterRule);
    }
}

// Whatever takes the held item out of the bar besides its rule (a hook, a puzzle) ends the hold and the
// glow of its slot, where the next item moves; taking out an item not held leaves the glows alone.
TEST_F(GenerationTest, AHeldItemTakenOutOfTheBarLeavesNoGlowBehind) {
    for (int level : {1, 2, 3, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        toCloseUp();
        for (int n : {1, 2, 3}) tap(thing(n));
        tap(itemPath(1));
        // Item 3 is not the held one, so the hold and the glow of slot 1 must survive this.
        room().consumeItem(3);  // as a hook would
        EXPECT_EQ(room().heldItem(), 1);
        EXPECT_TRUE(room().inventory().slotClip(1)->glow.has_value()) << "the held item's slot";
        // Item 2 now moves into slot 1. A glow left there would make it look selected.
        room().consumeItem(1);
        EXPECT_EQ(room().heldItem(), 0);
        EXPECT_EQ(room().inventory().slotOf(2), 1);
        EXPECT_FALSE(room().inventory().slotClip(1)->glow.has_value());
    }
}

// Level 3 keeps the glows after a fired rule, except where the rule clears them itself.
TEST_F(GenerationTest, LevelThreesRuleClearsTheGlowsOnlyWhereItSaysSo) {
    for (bool clears : {false, true}) {
        SCOPED_TRACE(clears ? "a clearing rule" : "a plain rule");
        ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(3));
        // Registered after the load, so that the room is built from this changed declaration.
        registerRoom(3, [clears](const engine::ClipInit& init) {
            // Index 2 is level 3 in the list's fixed order. The profile it points to outlives this
            // local copy.
            const GenerationRoom g3 = generationRooms()[2];
            RoomSetup setup = generationRoomSetup(g3);
            setup.useRules.front().clearsHighlights = clears;
            return std::make_shared<Room>(init, *g3.gen, setup);
        });
        startRoom(3);
        toCloseUp();
        tap(thing(1));
        tap(thing(2));
        tap(itemPath(1));
        tap("target1");
        ASSERT_TRUE(room().isSet("used1"));
        EXPECT_EQ(room().inventory().itemClip(1)->glow.has_value(), !clears);
        EXPECT_EQ(room().inventory().slotClip(1)->glow.has_value(), !clears);
    }
}

TEST_F(GenerationTest, LevelTwoKeepsAHeldFlagPerItem) {
    start(2);
    toCloseUp();
    tap(thing(1));
    tap(thing(2));
    tap(itemPath(1));
    EXPECT_TRUE(room().isSet("h1"));
    // Selecting another item has to clear the first flag as well as set the second, so that one
    // item at a time counts as held.
    tap(itemPath(2));
    EXPECT_FALSE(room().isSet("h1"));
    EXPECT_TRUE(room().isSet("h2"));
}

TEST_F(GenerationTest, LevelsTwoAndNineLeaveACarrierOnTheRootAtEachPickUp) {
    for (int level : {2, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        toCloseUp();
        tap(thing(1));
        const std::string carrier = std::string(gen().carrierPrefix) + "1";
        const engine::Clip* found = nullptr;
        // The carrier is looked up by its symbol, "1" after the profile's prefix, among the root's
        // direct children; the room's own clips are not searched.
        for (const auto& c : root->children())
            if (c->symbol().name == carrier) found = c.get();
        ASSERT_NE(found, nullptr);
        // Left of the stage, so the player does not see it.
        EXPECT_EQ(found->x, -300);
        EXPECT_EQ(room().inventory().slotOf(1), 1) << "the item itself goes into the bar";
    }
}

TEST_F(GenerationTest, TheEndLocksTheRoomAsEachGenerationDoes) {
    struct Case {
        int level;
        bool barHidden;
        bool blockerShown;
        engine::Millis toScreen;
    };
    // Level 10's room departs from its generation and shows no blocker (tests/room/lifecycle_test.cpp).
    for (const Case c : {Case{1, true, true, 500}, Case{4, true, false, 500}, Case{6, false, true, 500},
                         Case{9, false, true, 800}, Case{10, false, true, 800}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start(c.level);
        toCloseUp();
        room().endLevel();
        // The bar and the arrow share one expectation: a level hides both at its end or neither.
        EXPECT_EQ(!clip(std::string(gen().bar)).visible, c.barHidden);
        EXPECT_EQ(!clip(std::string(gen().nextArrow)).visible, c.barHidden);
        // Skipped for a profile without a blocker, as there is no clip to look up.
        if (!gen().blocker.empty()) {
            EXPECT_EQ(clip(std::string(gen().blocker)).visible, c.blockerShown);
        }
        EXPECT_FALSE(clip(std::string(gen().backButton)).visible);
        EXPECT_EQ(root->tId(c.level), 0u);
        // Level 1 is still on "addlevel" after 499 ms and reaches "escapepage" 1 ms later; levels
        // 9 and 10 take 800.
        advance(c.toScreen - 1);
        EXPECT_EQ(root->currentLabel(), "addlevel");
        advance(1);
        EXPECT_EQ(root->currentLabel(), "escapepage");
    }
}

TEST_F(GenerationTest, ASecondStackableItemTakesNoSecondSlot) {
    for (int level : {2, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        // The count goes up before each store, to 1 and then 2, while the item itself is stored
        // under the same number.
        room().setFlag("stack5", 1);
        room().storeItem(5);
        room().setFlag("stack5", 2);
        room().storeItem(5);
        // Closes any gap, so a second copy further along would show up in slot 2.
        room().compactInventory();
        EXPECT_EQ(room().inventory().slotOf(5), 1);
        // 0 marks an empty slot and 1 a filled one.
        EXPECT_EQ(room().inventory().slot(2).free, 0);
    }
}

TEST_F(GenerationTest, LevelsThreeAndFourShowEachWallsSwitchOnItsWallOnly) {
    struct Case {
        int level;
        const char* nextWall;  // the wall that shows next_btn
        const char* prevButton;
    };
    for (const Case c : {Case{3, "pg1", "prv_btn"}, Case{4, "bg1", "prev_btn"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start(c.level);
        // The room is on its main wall after the start, which is the wall that shows next_btn.
        EXPECT_EQ(view(), c.nextWall);
        EXPECT_TRUE(clip("next_btn").visible);
        EXPECT_FALSE(clip(c.prevButton).visible) << "shown on the other wall only";
        // The close-up belongs to neither wall, so both switches go and the back button takes
        // their place.
        toCloseUp();
        EXPECT_FALSE(clip("next_btn").visible);
        EXPECT_FALSE(clip(c.prevButton).visible);
        EXPECT_TRUE(clip("back_btn").visible);
    }
}

}  // namespace
}  // namespace room::test
