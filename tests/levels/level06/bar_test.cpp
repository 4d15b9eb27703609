// Level 6's bar, paging variant A: the next arrow follows the next page's first slot on pages 0 to 3 and
// keeps its state on pages 4 and 5; the previous arrow goes off at 0.5 back on page 0; a pick-up while a
// later page is shown lands in the first free slot, parked or not.
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

class Level6BarTest : public Level6Test {
  protected:
    // Items 11 .. 10 + count stored as pick-ups store them.
    void fill(int count) {
        for (int n = 11; n <= 10 + count; ++n) {
            room().storeItem(n);
            room().compactInventory();
        }
    }
    bool nextOn() { return clip("next_inv").alpha == 1 && !shown("nhit"); }
    bool prevOn() { return clip("prev_inv").alpha == 1 && !shown("phit"); }
    void pageTo(int page) {
        while (room().inventory().page() < page) ASSERT_TRUE(tap("next_inv")) << "to page " << page;
    }
};

struct ArrowCase {
    int items;
    int page;
    bool nextOn;
};

class Level6NextArrowTest : public Level6BarTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Level6NextArrowTest, OnExactlyWhenTheNextPageHoldsAnItemOnPagesZeroToThree) {
    const ArrowCase c = GetParam();
    startLevel();
    fill(c.items);
    pageTo(c.page);
    EXPECT_EQ(room().inventory().page(), c.page);
    EXPECT_EQ(nextOn(), c.nextOn) << c.items << " items on page " << c.page;
    EXPECT_EQ(clip("next_inv").alpha, c.nextOn ? 1.0 : 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Level6NextArrowTest,
    ::testing::Values(ArrowCase{5, 0, false}, ArrowCase{6, 0, true}, ArrowCase{10, 1, false},
                      ArrowCase{11, 1, true}, ArrowCase{15, 2, false}, ArrowCase{16, 2, true},
                      ArrowCase{20, 3, false}, ArrowCase{21, 3, true},
                      // Pages 4 and 5 keep what page 3 left, whatever they hold.
                      ArrowCase{21, 4, true}, ArrowCase{21, 5, true}, ArrowCase{27, 5, true}),
    [](const auto& info) {
        return std::to_string(info.param.items) + "ItemsOnPage" + std::to_string(info.param.page);
    });

TEST_F(Level6BarTest, BothArrowsStartOffAtTheStartsAlpha) {
    startLevel();
    EXPECT_EQ(clip("next_inv").alpha, 0.58);
    EXPECT_EQ(clip("prev_inv").alpha, 0.58);
    EXPECT_TRUE(shown("nhit"));
    EXPECT_TRUE(shown("phit"));
}

TEST_F(Level6BarTest, ASixthItemOnPageZeroTurnsTheNextArrowOnAndItsUseTurnsItOffAgain) {
    playTo("# The bee's four parts");  // items 2, 3, 4 and 1
    visit("zoom10");
    take("thing5");
    EXPECT_FALSE(nextOn()) << "five items";
    visit("zoom11");
    ASSERT_TRUE(tap("van.yel"));
    take("van.thing6");
    EXPECT_TRUE(nextOn()) << "six items";
    EXPECT_EQ(clip("next_inv").alpha, 1.0);
    visit("zoom13");
    use(5, "hitstobj4");
    EXPECT_FALSE(nextOn()) << "five items after the compaction";
    EXPECT_EQ(clip("next_inv").alpha, 0.5);
}

TEST_F(Level6BarTest, PagesFourAndFiveKeepTheArrowWhenTheBarShrinks) {
    startLevel();
    fill(26);
    pageTo(4);
    EXPECT_TRUE(nextOn());
    for (int n = 11; n <= 16; ++n) room().consumeItem(n);  // 20 items: nothing beyond page 3
    EXPECT_TRUE(nextOn()) << "no test applies on page 4";
    ASSERT_TRUE(tap("next_inv"));
    EXPECT_EQ(room().inventory().page(), 5);
    ASSERT_TRUE(tap("next_inv"));
    EXPECT_EQ(room().inventory().page(), 5) << "a press on page 5 stays there";
}

TEST_F(Level6BarTest, BackOnPageZeroThePreviousArrowIsOffAtHalfAlpha) {
    startLevel();
    fill(12);
    pageTo(2);
    EXPECT_TRUE(prevOn());
    ASSERT_TRUE(tap("prev_inv"));
    EXPECT_TRUE(prevOn()) << "page 1";
    ASSERT_TRUE(tap("prev_inv"));
    EXPECT_EQ(room().inventory().page(), 0);
    EXPECT_FALSE(prevOn());
    EXPECT_EQ(clip("prev_inv").alpha, 0.5);
    // The slots of page 0 are back at their homes, those of later pages beyond the stage.
    EXPECT_EQ(clip(slot(1)).x, room().inventory().slot(1).home.x);
    EXPECT_EQ(clip(item(11)).x, clip(slot(1)).x);
}

TEST_F(Level6BarTest, APickUpWhileALaterPageIsShownLandsInTheFirstFreeSlot) {
    startLevel();
    fill(11);
    pageTo(2);
    // Three items of page 0 leave (as hooks and containers take them): the bar closes up to slot 8.
    for (int n : {11, 12, 13}) room().consumeItem(n);
    visit("zoom10");
    take("thing5");
    EXPECT_EQ(room().inventory().slotOf(5), 9);
    EXPECT_EQ(room().inventory().page(), 2);
    EXPECT_EQ(clip(item(5)).x, 0.45) << "slot 9 waits at the park position";
    EXPECT_EQ(clip(item(5)).y, -428.6);
    ASSERT_TRUE(tap("prev_inv"));
    EXPECT_TRUE(shown(item(5)));
    EXPECT_TRUE(reaches(clip(item(5))));
}

}  // namespace
}  // namespace levels::level06::test
