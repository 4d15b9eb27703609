/*
 * Brings the room of level 3 to a chosen state and presses its controls. The setup helpers change
 * the running room directly, so startLevel has to come first; click, select and use go through
 * real taps, each built on the one before. A failed assertion only leaves the helper it stands in,
 * so callers wrap these calls to stop as well.
 */
#include "tests/levels/level03/level3_fixture.h"

#include "levels/level03/beads.h"

namespace levels::level03::test {

void Level3Test::startLevel() {
    ASSERT_NO_FATAL_FAILURE(LevelTest::startLevel(3, 0));
    ASSERT_EQ(view(), "pg1");
}

void Level3Test::give(int item) { room().takeItem(item); }

void Level3Test::giveStack(int item, int count) {
    const BeadKind* kind = beadKindOfItem(item);
    ASSERT_NE(kind, nullptr) << "item " << item << " is no stack";
    // Stored as the first of its kind, then counted up.
    room().setFlag(kind->counter, 1);
    room().storeItem(item);
    room().compactInventory();
    // The count is written last and taken as given: giveStack(24, 6) stores item 24 at 1 and ends
    // at 6.
    room().setFlag(kind->counter, count);
}

std::string Level3Test::counterOf(int item) {
    const BeadKind* kind = beadKindOfItem(item);
    return kind ? std::string(kind->counter) : std::string();
}

void Level3Test::enter(const std::string& label) {
    // Onto a view afresh, as a player comes: moving to the view already shown would change nothing.
    if (view() == label) room().gotoView(label == "zpg20" ? "zpg5" : "zpg20");
    room().gotoView(label);
    ASSERT_EQ(view(), label);
}

void Level3Test::click(const std::string& path) { ASSERT_TRUE(tap(path)) << path << " in " << view(); }

void Level3Test::select(int n) {
    ASSERT_NO_FATAL_FAILURE(click(item(n)));
    // A press that lands but does not leave the item held also fails.
    ASSERT_EQ(room().heldItem(), n);
}

void Level3Test::use(int n, const std::string& target) {
    ASSERT_NO_FATAL_FAILURE(select(n));
    ASSERT_NO_FATAL_FAILURE(click(target));
}

bool Level3Test::itemGlows(int n) { return clip(item(n)).glow.has_value(); }

bool Level3Test::slotGlows(int k) { return clip("invantory.pos" + std::to_string(k)).glow.has_value(); }

}  // namespace levels::level03::test
