// Level 2's bar: held flags per item, the three selection variants, the consume requests carried out in
// their fixed order, and the stars stacking into item 1 with its caption.
#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

constexpr engine::Glow kSelected{
    .color = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4, .quality = 4};
constexpr engine::Glow kSelectedBefore{
    .color = 0xFFFFFF, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5};

class Level2Bar : public Level2Test {
  protected:
    void SetUp() override { startLevel(); }

    // Items straight into the bar, in this order, as pick-ups would store them.
    void hold(std::initializer_list<int> items) {
        for (int n : items) {
            room().storeItem(n);
            room().compactInventory();
        }
    }
    engine::Clip& item(int n) { return clip("inventory.obj" + std::to_string(n)); }
    engine::Clip& slotOf(int n) {
        return clip("inventory.pos" + std::to_string(room().inventory().item(n).refid));
    }
};

TEST_F(Level2Bar, ASelectionSetsItsHeldFlagAndClearsThoseOfItemsWithoutAPanel) {
    hold({3, 5, 2, 7});
    select(3);
    EXPECT_EQ(flag("h3"), 1);
    select(5);
    EXPECT_EQ(flag("h3"), 0);
    EXPECT_EQ(flag("h5"), 1);
    // Item 2's panel records for good that it has been seen; the selection itself stays on item 2.
    readPanel(2, 1);
    EXPECT_EQ(flag("h2"), 1);
    EXPECT_EQ(flag("h5"), 0);
    select(7);
    EXPECT_EQ(flag("h2"), 1);
    EXPECT_EQ(flag("h7"), 1);
}

TEST_F(Level2Bar, APanelItemPressedWhileAnotherPanelIsOpenOnlyMovesTheGlow) {
    visit("s2");
    hold({13, 2});
    select(13);
    ASSERT_TRUE(shown("panel2_mc"));
    select(2);
    EXPECT_EQ(flag("h2"), 0);
    EXPECT_FALSE(shown("panel1_mc"));
    EXPECT_EQ(item(2).glow, kSelected);
    EXPECT_FALSE(item(13).glow.has_value());
    // The blocker keeps the view from presses while the panel shows; the bar stays usable.
    EXPECT_TRUE(shown("panel_mc"));
    EXPECT_FALSE(tap("back_btn"));
}

TEST_F(Level2Bar, TheThreeSelectionVariantsDimAndGlowAsTheyShould) {
    hold({3, 5, 6, 14});
    select(5);  // dimming: the item alone glows
    EXPECT_DOUBLE_EQ(item(5).alpha, 0.4);
    EXPECT_EQ(item(5).glow, kSelected);
    EXPECT_FALSE(slotOf(5).glow.has_value());
    select(3);  // plain: the item before is forgotten, dimmed and without a glow
    EXPECT_DOUBLE_EQ(item(5).alpha, 0.4);
    EXPECT_FALSE(item(5).glow.has_value());
    EXPECT_EQ(item(3).glow, kSelected);
    EXPECT_EQ(slotOf(3).glow, kSelected);
    select(14);  // dimming: the item before is undimmed and keeps the glow of an earlier selection
    EXPECT_DOUBLE_EQ(item(3).alpha, 1);
    EXPECT_EQ(item(3).glow, kSelectedBefore);
    EXPECT_DOUBLE_EQ(item(14).alpha, 0.4);
    select(6);  // plain but dimmed: item and slot glow
    EXPECT_DOUBLE_EQ(item(6).alpha, 0.4);
    EXPECT_EQ(slotOf(6).glow, kSelected);
    EXPECT_DOUBLE_EQ(item(14).alpha, 0.4);
}

TEST_F(Level2Bar, GoingBackClearsTheHeldFlagsAndUndimsTheLastSelection) {
    hold({5});
    visit("s21");
    select(5);
    ASSERT_EQ(flag("h5"), 1);
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "pg2");
    EXPECT_EQ(flag("h5"), 0);
    EXPECT_DOUBLE_EQ(item(5).alpha, 1);
    EXPECT_EQ(item(5).glow, kSelectedBefore);
    // The wall switch does the same.
    select(5);
    ASSERT_TRUE(tap("pre_btn"));
    EXPECT_EQ(view(), "pg1");
    EXPECT_EQ(flag("h5"), 0);
}

struct RequestCase {
    const char* name;
    std::vector<int> held;
    std::vector<const char*> raised;
    std::vector<int> left;  // the bar afterwards, slot by slot
    std::vector<const char*> stillRaised;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class Level2Requests : public Level2Bar, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Level2Requests, AreCarriedOutInTheirFixedOrder) {
    const RequestCase& c = GetParam();
    for (int n : c.held) hold({n});
    for (const char* r : c.raised) room().setFlag(r);
    room().moveinventory();
    EXPECT_EQ(bar(), c.left);
    for (int n = 1; n <= 16; ++n) {
        const std::string r = "mi" + std::to_string(n);
        bool expected = false;
        for (const char* s : c.stillRaised) expected = expected || r == s;
        EXPECT_EQ(flag(r) != 0, expected) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConsumeRequests, Level2Requests,
    ::testing::Values(RequestCase{"item3", {3, 7}, {"mi1"}, {7}, {}},
                      RequestCase{"item6", {6, 7}, {"mi13"}, {7}, {}},
                      // Item 5 leaves only with both of its uses.
                      RequestCase{"item5FirstUse", {5, 7}, {"mi5"}, {5, 7}, {"mi5"}},
                      RequestCase{"item5OtherUse", {5}, {"mi6"}, {5}, {"mi6"}},
                      RequestCase{"item5BothUses", {2, 5, 7}, {"mi5", "mi6"}, {2, 7}, {}},
                      // The star map leaves together with the stars, the last two items in the bar.
                      RequestCase{"mapAndStars", {1, 15}, {"mi15"}, {}, {}},
                      RequestCase{"severalEachOnce", {2, 3, 13, 12}, {"mi3", "mi1", "mi2", "mi12"}, {}, {}},
                      // A request for an item that is not in the bar frees no other item's slot.
                      RequestCase{"itemNotHeld", {7}, {"mi8"}, {7}, {}}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST_F(Level2Bar, StarsStackIntoItemOnesOwnSlotAndItsCaptionCountsThem) {
    struct Star {
        int k;
        std::string caption;
    };
    engine::Clip& caption = clip("name_mc.name_txt");
    // No star yet: a press on item 1 (not in the bar) shows nothing.
    room().textZoomInFunc();
    EXPECT_FALSE(shown("name_mc"));
    visit("s17");
    ASSERT_TRUE(tap("car_mc.car"));
    take("car_mc.star1");
    EXPECT_EQ(bar(), (std::vector<int>{1}));
    // Another item takes slot 2, so the last free-slot result is no longer item 1's slot.
    hold({7});
    ASSERT_EQ(room().inventory().space(), 2);
    ASSERT_TRUE(tap("board_mc.board"));
    take("board_mc.star2");
    EXPECT_EQ(bar(), (std::vector<int>{1, 7}));
    EXPECT_EQ(room().inventory().item(1).refid, 1);
    EXPECT_EQ(flag("starcount"), 2);
    EXPECT_EQ(flag("strcnt"), 2);
    // The caption shows while item 1 is pressed and hides at the release.
    const engine::Point centre = item(1).localToGlobal(item(1).ownRect().centre());
    runtime().pointerMove(centre);
    runtime().pointerDown(centre);
    EXPECT_TRUE(shown("name_mc"));
    EXPECT_EQ(caption.text(), "2Stars");
    runtime().pointerUp(centre);
    EXPECT_FALSE(shown("name_mc"));
    room().setFlag("starcount", 1);
    room().textZoomInFunc();
    EXPECT_EQ(caption.text(), "1Star");
}

TEST_F(Level2Bar, AStarFindingNoFreeSlotStoresNothing) {
    for (int k = 1; k <= 30; ++k) ASSERT_TRUE(room().inventory().findFreeSlot());
    visit("s17");
    ASSERT_TRUE(tap("car_mc.car"));
    take("car_mc.star1");
    EXPECT_EQ(flag("sr1"), 1);
    EXPECT_FALSE(room().inventory().slotOf(1));
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(room().inventory().slot(k).objId, 0) << k;
}

}  // namespace
}  // namespace levels::level02::test
