// What generation 9 does unlike the others with the held item and the panel blocker: a panel's close
// keeps the held item, and the use rules read the blocker on screen as the sign of an open panel.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

using Generation9Test = AdjustedRoomTest;

TEST_F(Generation9Test, ClosingAPanelRemovesTheGlowsButKeepsTheHeldItem) {
    for (int level : {9, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level, [](RoomSetup& s) { s.panels = {{.item = 1, .panel = "panel1", .close = "close"}}; });
        toCloseUp();
        tap(thing(1));
        tap(itemPath(1));
        ASSERT_TRUE(room().panelOpen());
        advance(1000);
        ASSERT_TRUE(tap("panel1.close"));
        advance(1000);
        EXPECT_FALSE(room().panelOpen());
        EXPECT_FALSE(itemClip(1).glow.has_value());
        EXPECT_FALSE(room().inventory().slotClip(1)->glow.has_value());
        const bool kept = level == 9;
        EXPECT_EQ(room().heldItem() == 1, kept);
        ASSERT_TRUE(tap("target1"));
        EXPECT_EQ(room().isSet("used1"), kept) << "the target takes the item still held";
    }
}

TEST_F(Generation9Test, APanelRuleFollowsTheBlockerOnScreenNotTheOpenPanel) {
    for (int level : {9, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level, [](RoomSetup& s) { s.useRules.front().panelOpen = true; });
        toCloseUp();
        tap(thing(1));
        tap(itemPath(1));
        ASSERT_FALSE(room().panelOpen());
        clip(std::string(gen().panelBlocker)).visible = true;  // as a panel's clip raises it
        room().useHeldItem(clip("target1"));
        EXPECT_EQ(room().isSet("used1"), level == 9);
    }
}

}  // namespace
}  // namespace room::test
