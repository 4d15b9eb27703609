// Item 4's panel and its clue paper: the paper takes item 14 only while it is held in the open panel,
// item 4 comes back glued while item 15 still lies on the paper, and leaves once item 15 is taken.
#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

class Level2Paper : public Level2Test {
  protected:
    void SetUp() override {
        startLevel();
        for (int n : {4, 14}) {
            room().storeItem(n);
            room().compactInventory();
        }
        visit("s2");
    }
    void closePaper() {
        ASSERT_TRUE(tap("panel3_mc.close3"));
        ASSERT_FALSE(room().panelOpen());
    }
};

TEST_F(Level2Paper, ItemFourLeavesOnlyAfterItemFifteenIsTakenOffTheGluedPaper) {
    // Closed before gluing: item 4 comes back as it was.
    select(4);
    ASSERT_TRUE(shown("panel3_mc"));
    EXPECT_FALSE(shown("inventory.obj4"));
    closePaper();
    EXPECT_TRUE(shown("inventory.obj4"));
    EXPECT_EQ(frame("inventory.obj4"), 1);

    // Item 14 chosen before the panel opens is no longer held once item 4 is pressed.
    select(14);
    select(4);
    ASSERT_TRUE(tap("panel3_mc.cluepaper"));
    EXPECT_EQ(flag("ph34"), 0);

    // Held in the open panel, it glues the paper and leaves the bar.
    select(14);
    ASSERT_TRUE(tap("panel3_mc.cluepaper"));
    EXPECT_EQ(flag("ph34"), 1);
    EXPECT_EQ(frame("panel3_mc.cluepaper"), 2);
    EXPECT_EQ(bar(), (std::vector<int>{4}));
    closePaper();
    EXPECT_TRUE(shown("inventory.obj4"));
    EXPECT_EQ(frame("inventory.obj4"), 2);

    // Reopened later, in another view, the paper is still glued with item 15 on it.
    visit("s21");
    select(4);
    EXPECT_EQ(frame("panel3_mc.cluepaper"), 2);
    take("panel3_mc.cluepaper.object15");
    EXPECT_EQ(bar(), (std::vector<int>{4, 15}));
    closePaper();
    EXPECT_FALSE(shown("inventory.obj4"));
    EXPECT_EQ(bar(), (std::vector<int>{15}));
    EXPECT_EQ(flag("mi4"), 0);
}

}  // namespace
}  // namespace levels::level02::test
