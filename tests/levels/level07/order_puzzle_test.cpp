// The order puzzle: the order in which the four objects are finished, as the room records it, stamps it
// on the icons and hands it to the order dials; item 14 lent to each object in turn.
#include <gtest/gtest.h>

#include <array>

#include "tests/levels/level07/level7_fixture.h"

namespace levels::level07::test {
namespace {

// Item 10 holds object 3, item 11 object 4, item 12 object 2 and item 13 object 1.
struct FinishingOrder {
    const char* name;
    std::array<int, 4> items;              // in the order they are finished
    std::array<int, 4> entries;            // pusharray1 to pusharray4: the dial targets
    std::array<int, 4> finishNumber;       // cn1 to cn4, by object number
    std::array<const char*, 4> iconTexts;  // on the icons of items 10 to 13
};

class OrderPuzzleTest : public Level7Test, public ::testing::WithParamInterface<FinishingOrder> {
  protected:
    void SetUp() override {
        startLevel();
        give({10, 11, 12, 13, 14});
    }
    void finish(int item) {
        openPanel(item);
        finishObject(item);
        closePanel(item);
    }
    int entry(int k) { return flag("pusharray" + std::to_string(k)); }
    // Turns dial k of the order lock from where it stands to `frame`.
    void turnDial(int k, int frame) {
        const std::string dial = "bbbpuz.s" + std::to_string(k);
        while (this->frame(dial) != frame) ASSERT_TRUE(tap(dial));
    }
};

TEST_P(OrderPuzzleTest, TheFinishingOrderIsRecordedStampedAndOpensTheOrderLock) {
    const FinishingOrder& o = GetParam();
    for (int item : o.items) ASSERT_NO_FATAL_FAILURE(finish(item));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(entry(k), o.entries[k - 1]) << "pusharray" << k;
        EXPECT_EQ(flag("cn" + std::to_string(k)), o.finishNumber[k - 1]) << "cn" << k;
        EXPECT_EQ(clip(icon(9 + k) + ".t_txt" + std::to_string(k)).text(), o.iconTexts[k - 1])
            << "icon of item " << 9 + k;
    }
    EXPECT_EQ(flag("cl1"), 5);
    visit("zoom20");
    for (int k = 1; k <= 4; ++k) ASSERT_NO_FATAL_FAILURE(turnDial(k, o.entries[k - 1]));
    advance(100);
    EXPECT_TRUE(flag("open5"));
    EXPECT_EQ(view(), "zoom21");
    EXPECT_EQ(frame("lorry"), 3);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frame("lorry.s" + std::to_string(k)), o.entries[k - 1]) << k;
    visit("bg1");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frame("blue.s" + std::to_string(k)), o.entries[k - 1]) << k;
}

INSTANTIATE_TEST_SUITE_P(
    TwoOrders, OrderPuzzleTest,
    ::testing::Values(
        FinishingOrder{"items10to13", {10, 11, 12, 13}, {3, 4, 2, 1}, {4, 3, 1, 2}, {"1", "2", "3", "4"}},
        FinishingOrder{"items13to10", {13, 12, 10, 11}, {1, 2, 3, 4}, {1, 2, 3, 4}, {"3", "4", "2", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

class OrderLockTest : public OrderPuzzleTest {};

TEST_F(OrderLockTest, ReclosingAFinishedObjectsPanelRewritesItsNumberOnly) {
    finish(10);
    const std::string text = icon(10) + ".t_txt1";
    ASSERT_EQ(clip(text).text(), "1");
    clip(text).setText("");
    openPanel(10);
    closePanel(10);
    EXPECT_EQ(clip(text).text(), "1");
    EXPECT_EQ(frame(object(10)), 6);
    EXPECT_EQ(frame(icon(10)), 6);
    EXPECT_EQ(entry(1), 3);
    EXPECT_EQ(entry(2), 0);
    EXPECT_EQ(flag("cl1"), 2);
}

TEST_F(OrderLockTest, NeverOpensBeforeFourEntriesAndThenOnlyAtTheNextPress) {
    for (int item : {13, 12, 10}) finish(item);
    visit("zoom20");
    // Targets 1, 2, 3 and the 4 that the last object will add: every turn of every dial before it counts
    // for nothing.
    for (int k = 1; k <= 4; ++k) turnDial(k, k);
    for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(tap("bbbpuz.s4"));
    advance(100);
    EXPECT_FALSE(flag("open5"));
    // The fourth object is finished over the lock, which keeps its dials on the targets.
    finish(11);
    ASSERT_EQ(entry(4), 4);
    advance(100);
    EXPECT_FALSE(flag("open5")) << "nothing tests the dials until one is pressed";
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_TRUE(tap("bbbpuz.s1"));
        advance(100);
        EXPECT_EQ(flag("open5") != 0, turn == 4) << "after " << turn << " presses";
    }
}

TEST_F(OrderLockTest, Item14IsLentToEachObjectAndSpentAfterTheFourth) {
    const auto slot14 = room().inventory().slotOf(14);
    ASSERT_TRUE(slot14);
    const std::array<int, 4> items{11, 13, 10, 12};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("object of item " + std::to_string(items[i]));
        openPanel(items[i]);
        const int before = interstitials();
        finishObject(items[i]);
        if (i + 1 < items.size()) {
            EXPECT_TRUE(shown(icon(14))) << "back once its object is finished";
        } else {
            EXPECT_FALSE(clip(icon(14)).visible) << "the fourth object keeps it hidden";
        }
        advance(299);
        EXPECT_EQ(room().inventory().slotOf(14), slot14) << "lent, not spent";
        advance(1);
        const bool spent = i + 1 == items.size();
        EXPECT_EQ(!room().inventory().slotOf(14), spent);
        EXPECT_EQ(interstitials(), before + (spent ? 1 : 0));
        closePanel(items[i]);
    }
    EXPECT_FALSE(clip(icon(14)).visible);
}

TEST_F(OrderLockTest, Item14StaysHiddenInItsSlotUntilItsObjectIsFinished) {
    const auto slot14 = room().inventory().slotOf(14);
    openPanel(12);
    use(14, object(12) + ".hitstobj7");
    EXPECT_TRUE(flag("use7"));
    EXPECT_FALSE(clip(icon(14)).visible);
    EXPECT_EQ(room().inventory().slotOf(14), slot14);
    EXPECT_EQ(room().heldItem(), 0);
    // Closed half way, the object keeps its step and the item stays away.
    ASSERT_TRUE(tap(object(12) + ".fre"));
    closePanel(12);
    EXPECT_FALSE(clip(icon(14)).visible);
    EXPECT_EQ(frame(icon(12)), 3);
    openPanel(12);
    EXPECT_EQ(frame(object(12)), 3);
    ASSERT_TRUE(tap(object(12) + ".fre4"));
    ASSERT_TRUE(tap(object(12) + ".fre6"));
    EXPECT_TRUE(shown(icon(14)));
}

TEST_F(OrderLockTest, AnotherItemOnAnObjectOnlyDropsTheSelection) {
    openPanel(11);
    ASSERT_TRUE(tap(icon(10))) << "with a panel open, an item is held rather than opened";
    EXPECT_EQ(room().heldItem(), 10);
    ASSERT_TRUE(tap(object(11) + ".hitstobj6"));
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(flag("use6"));
    EXPECT_EQ(frame(object(11)), 1);
    EXPECT_TRUE(room().inventory().slotOf(10));
    EXPECT_TRUE(shown(object(11) + ".hitstobj6"));
}

}  // namespace
}  // namespace levels::level07::test
