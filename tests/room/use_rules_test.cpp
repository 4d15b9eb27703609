// Use rules beyond those of the built levels: a rule that keeps its item.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

using UseRuleTest = AdjustedRoomTest;

TEST_F(UseRuleTest, ARuleThatKeepsItsItemLeavesItInItsSlotForTheNextRule) {
    for (int level : {1, 4, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level, [](RoomSetup& s) {
            s.flags.push_back({"used2"});
            // Only the first rule keeps the item. The second uses the same item on another target,
            // so it can work only if the item really stayed in the bar.
            s.useRules.front().keepsItem = true;
            s.useRules.push_back({.item = 1, .target = "target2", .sets = "used2"});
        });
        toCloseUp();
        tap(thing(1));
        tap(itemPath(1));
        ASSERT_TRUE(tap("target1"));
        EXPECT_TRUE(room().isSet("used1"));
        EXPECT_FALSE(clip("target1").visible) << "the target goes as with any rule";
        EXPECT_EQ(room().inventory().slotOf(1), 1);
        EXPECT_TRUE(itemClip(1).visible);

        // The item is tapped in its slot again before the second target, which shows that a kept
        // item can still be picked. After this rule slotOf gives nothing and the item's clip is
        // hidden.
        tap(itemPath(1));
        ASSERT_TRUE(tap("target2"));
        EXPECT_TRUE(room().isSet("used2"));
        EXPECT_FALSE(room().inventory().slotOf(1)) << "an ordinary rule uses it up";
        EXPECT_FALSE(itemClip(1).visible);
    }
}

}  // namespace
}  // namespace room::test
