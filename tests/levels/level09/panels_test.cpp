// Level 9's seven inspection panels: which panels each opening keeps shut, item 10's panel over another,
// a container's content taken while its panel stays, what a close keeps and removes, the items stored
// without the gap closing and the carriers a pick-up leaves on the root.
#include <gtest/gtest.h>

#include "levels/level09/setup.h"
#include "shell/shell.h"
#include "tests/levels/level09/level9_fixture.h"

namespace levels::level09::test {
namespace {

// The seven items that open a panel; the loops below check every one of their flags.
constexpr int kPanelItems[] = {1, 2, 4, 7, 10, 11, 12};

// While an item's flag is 1, selecting the item doesn't open its panel.
std::string openFlag(int item) { return "p" + std::to_string(item); }

// One row per panel: the item that opens it, the path of its close button and the flags its
// opening must set.
struct Blocking {
    int item;
    const char* close;
    std::vector<int> keptShut;  // the panel items whose flag the opening sets, its own included
};

class Level9BlockingTest : public Level9Test, public ::testing::WithParamInterface<Blocking> {};

TEST_P(Level9BlockingTest, AnOpeningKeepsItsTableOfPanelsShutAndItsCloseLetsThemOpen) {
    const Blocking c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().takeItem(c.item);
    ASSERT_NO_FATAL_FAILURE(openPanel(c.item));
    for (int n : kPanelItems) {
        // Tests both directions: a listed item's flag must be 1 and an unlisted one's 0, so a
        // panel blocked by mistake fails as well as one left free.
        const bool shut = std::ranges::find(c.keptShut, n) != c.keptShut.end();
        EXPECT_EQ(flag(openFlag(n)), shut ? 1 : 0) << "panel of item " << n;
    }
    EXPECT_TRUE(shown("panelStop_mc"));
    EXPECT_TRUE(root->ophide().visible);
    EXPECT_EQ(room().heldItem(), c.item) << "the item stays held while its panel is open";
    EXPECT_FALSE(clip(icon(c.item)).visible);
    ASSERT_NO_FATAL_FAILURE(closePanel(c.close));
    for (int n : kPanelItems) EXPECT_EQ(flag(openFlag(n)), 0) << "panel of item " << n;
    EXPECT_FALSE(shown("panelStop_mc"));
    EXPECT_FALSE(root->ophide().visible);
    EXPECT_TRUE(clip(icon(c.item)).visible);
    EXPECT_EQ(room().heldItem(), c.item) << "the close keeps the item held";
    EXPECT_FALSE(clip(icon(c.item)).glow.has_value()) << "and removes the glows";
}

// Item 10 is missing from the rows of 4, 11, 12, 2 and 7, so its panel can still open over theirs.
// Only item 1's panel and its own set "p10".
INSTANTIATE_TEST_SUITE_P(Panels, Level9BlockingTest,
                         ::testing::Values(Blocking{4, "pan_mc.close_mc", {4, 1, 2, 7, 11, 12}},
                                           Blocking{11, "pan2_mc.close1_mc", {11, 1, 2, 4, 7, 12}},
                                           Blocking{12, "pan3_mc.close3_mc", {12, 1, 2, 4, 7, 11}},
                                           Blocking{10, "pan5_mc.close5_mc", {10, 1, 2, 4, 7, 11, 12}},
                                           Blocking{2, "pan4_mc.close4_mc", {2, 1, 4, 7, 11, 12}},
                                           Blocking{1, "pan6_mc.close6_mc", {1, 2, 4, 7, 10, 11, 12}},
                                           Blocking{7, "pan7_mc.close7_mc", {7, 1, 2, 4, 11, 12}}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

// Opened alone, item 10's panel sets all seven flags and its close clears them. Over item 4's
// panel the close may clear only "p10": the other six flags, the blocker and `ophide` still belong
// to the panel underneath, which must go on working until its own close.
TEST_F(Level9Test, TheJewelBoxsPanelOpensOverThePillowCasesAndLeavesItWorking) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    for (int n : {4, 5, 10, 11}) room().takeItem(n);
    ASSERT_NO_FATAL_FAILURE(openPanel(4));
    // Item 4's opening has set "p11", so this tap changes the held item and nothing else.
    ASSERT_NO_FATAL_FAILURE(select(11));
    EXPECT_EQ(room().heldItem(), 11) << "a panel kept shut: its item is only selected";
    EXPECT_EQ(flag("p11"), 1);
    ASSERT_NO_FATAL_FAILURE(openPanel(10));
    EXPECT_EQ(flag("p10"), 1);
    EXPECT_FALSE(clip(icon(10)).visible);
    ASSERT_NO_FATAL_FAILURE(closePanel("pan5_mc.close5_mc"));
    EXPECT_EQ(flag("p10"), 0);
    for (int n : {4, 1, 2, 7, 11, 12})
        EXPECT_EQ(flag(openFlag(n)), 1) << "still kept by item 4's panel: " << n;
    EXPECT_TRUE(shown("panelStop_mc")) << "item 4's panel is still open";
    EXPECT_TRUE(root->ophide().visible);
    // Uses the item on the lower panel after the upper one has gone, to show that its target still
    // accepts it.
    ASSERT_NO_FATAL_FAILURE(use(5, "pan_mc.hitobj1"));
    EXPECT_EQ(flag("h5"), 1) << "its rule still finds the blocker up";
    ASSERT_NO_FATAL_FAILURE(closePanel("pan_mc.close_mc"));
    for (int n : kPanelItems) EXPECT_EQ(flag(openFlag(n)), 0) << n;
    EXPECT_FALSE(shown("panelStop_mc"));
    EXPECT_FALSE(root->ophide().visible);
}

class Level9ContentTest : public Level9Test {
  protected:
    // Item 4's panel open with item 6 on offer, and taken; item 4 is still the one held.
    void emptyThePillowCase() {
        // Setting the flag and the frame by hand stands in for using item 5, so these tests don't
        // depend on that rule.
        ASSERT_NO_FATAL_FAILURE(startLevel());
        for (int n : {4, 11}) room().takeItem(n);
        ASSERT_NO_FATAL_FAILURE(openPanel(4));
        room().setFlag("h5");  // as the scissors on its seam
        room().childToFrame("pan_mc", 2);
        ASSERT_NO_FATAL_FAILURE(take("pan_mc.sobj6_mc"));
    }
};

// Taking the content frees the room although the panel is still out. Only "p4" stays set, so the
// emptied panel can't be opened twice while the others can open over it.
TEST_F(Level9ContentTest, TakingThePanelsContentLowersTheBlockerAndFreesTheOtherPanels) {
    ASSERT_NO_FATAL_FAILURE(emptyThePillowCase());
    EXPECT_FALSE(shown("panelStop_mc"));
    for (int n : {1, 2, 7, 10, 11, 12}) EXPECT_EQ(flag(openFlag(n)), 0) << n;
    EXPECT_EQ(flag("p4"), 1);
    EXPECT_EQ(clip("pan_mc").x, 527.35) << "the panel stays on screen";
    // Items 4 and 11 hold slots 1 and 2, so the new item gets 3; the emptied case keeps its slot
    // until its panel closes.
    EXPECT_EQ(room().inventory().slotOf(6), 3) << "stored without the gap closing";
    ASSERT_NO_FATAL_FAILURE(openPanel(11));
    EXPECT_TRUE(room().panelOpen(room().setup().panels[1])) << "another panel opens over the emptied one";
    // This close brings back its own icon only. Item 4's must stay hidden, because its panel is
    // still on show.
    ASSERT_NO_FATAL_FAILURE(closePanel("pan2_mc.close1_mc"));
    EXPECT_TRUE(clip(icon(11)).visible);
    EXPECT_FALSE(clip(icon(4)).visible) << "the case is still out, on its panel";
    // The holder leaves the bar with its own close, not when its content is taken.
    ASSERT_NO_FATAL_FAILURE(closePanel("pan_mc.close_mc"));
    EXPECT_FALSE(shown("panelStop_mc"));
    EXPECT_FALSE(root->ophide().visible);
    EXPECT_FALSE(inBar(4));
}

// The close button still takes a tap while the panel starts to slide, so the removal could be
// asked for twice. It must happen once: with 4 gone, 11 moves to slot 1 and 6 to slot 2.
TEST_F(Level9ContentTest, TheEmptiedHolderLeavesOnceAtItsCloseAndIsHeldNoMore) {
    ASSERT_NO_FATAL_FAILURE(emptyThePillowCase());
    ASSERT_EQ(room().heldItem(), 4);
    ASSERT_TRUE(tap("pan_mc.close_mc"));
    ASSERT_TRUE(tap("pan_mc.close_mc")) << "pressed again as it starts to slide out";
    advance(500);
    EXPECT_FALSE(inBar(4));
    EXPECT_FALSE(clip(icon(4)).visible);
    EXPECT_EQ(flag("aa6"), 1);
    EXPECT_EQ(room().heldItem(), 0) << "the case that left is held no more";
    EXPECT_EQ(room().inventory().slotOf(11), 1);
    EXPECT_EQ(room().inventory().slotOf(6), 2);
    // Another panel's opening and close must not repeat the removal, so the slots are read again
    // afterwards.
    ASSERT_NO_FATAL_FAILURE(openPanel(11));
    ASSERT_NO_FATAL_FAILURE(closePanel("pan2_mc.close1_mc"));
    EXPECT_EQ(room().inventory().slotOf(6), 2) << "the case left once";
}

// Closing a panel shows icons again, and the phone leaves the bar while item 11's panel is out.
// Its icon must stay hidden, both at the close during which it left and at a later one.
TEST_F(Level9Test, ThePhoneTakenOutWhileItsPanelIsOpenDoesNotComeBackAtItsClose) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    for (int n : {11, 12}) room().takeItem(n);
    // Set by hand in place of typing the phone's number; without it the dials would not open the
    // lock.
    room().setFlag("pho1");
    ASSERT_NO_FATAL_FAILURE(openPanel(11));
    // One, two and three presses bring the dials to 1 2 3 4, with dial 1 already in place.
    for (const char* dial : {"g2", "g3", "g3", "g4", "g4", "g4"})
        ASSERT_TRUE(tap(std::string("pan2_mc.dial_mc.") + dial)) << dial;
    ASSERT_NO_FATAL_FAILURE(closePanel("pan2_mc.close1_mc"));  // 500 of the lock's 400 ms are over
    ASSERT_TRUE(inBar(12) == false);
    EXPECT_EQ(flag("cluee"), 1);
    ASSERT_NO_FATAL_FAILURE(openPanel(11));  // the case is still in the bar until its content is taken
    ASSERT_NO_FATAL_FAILURE(closePanel("pan2_mc.close1_mc"));
    EXPECT_FALSE(clip(icon(12)).visible);
}

// An item taken as the sixth, and whether storing it turns the next arrow on.
struct Sixth {
    int item;
    bool arrowOn;
};

class Level9SixthItemTest : public Level9Test, public ::testing::WithParamInterface<Sixth> {};

// Five other items fill slots 1 to 5 first, so the one under test lands in slot 6. Items stored
// without the gap closing skip the step that updates the arrow, which then waits for the next
// ordinary item.
TEST_P(Level9SixthItemTest, TheSixthItemTurnsTheNextArrowOnUnlessStoredWithoutTheGapClosing) {
    const Sixth c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLevel());
    for (int n : {15, 16, 17, 18, 19}) room().takeItem(n);
    room().takeItem(c.item);
    EXPECT_EQ(room().inventory().slotOf(c.item), 6);
    EXPECT_EQ(clip("next_inv").alpha == 1, c.arrowOn);
    // `next_hit` is the arrow's counterpart: it shows exactly while the arrow is off.
    EXPECT_EQ(shown("next_hit"), !c.arrowOn);
    room().takeItem(20);
    EXPECT_EQ(clip("next_inv").alpha, 1) << "the next gap closing turns it on";
    EXPECT_FALSE(shown("next_hit"));
}

// Items 3, 6, 13 and 14 are stored without the gap closing; item 8 is the ordinary case to compare
// them with.
INSTANTIATE_TEST_SUITE_P(Items, Level9SixthItemTest,
                         ::testing::Values(Sixth{3, false}, Sixth{6, false}, Sixth{13, false},
                                           Sixth{14, false}, Sixth{8, true}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

TEST_F(Level9Test, EveryPickUpLeavesItsOwnCarrierOnTheRootOffTheStage) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    // Looks at the root's direct children only and compares whole symbol names, so "sobj10" is not
    // counted as "sobj1". The pointers are borrowed; the root keeps the clips.
    auto carriers = [this](const std::string& symbol) {
        std::vector<engine::Clip*> found;
        for (const auto& c : root->children())
            if (c->symbol().name == symbol) found.push_back(c.get());
        return found;
    };
    ASSERT_NO_FATAL_FAILURE(visit("s2"));
    take("sobj1_mc");
    ASSERT_NO_FATAL_FAILURE(visit("s11"));
    take("sobj10_mc");
    for (const char* symbol : {"sobj1", "sobj10"}) {
        // One carrier for each symbol after both pick-ups: the second neither replaces nor removes
        // the first.
        const auto found = carriers(symbol);
        ASSERT_EQ(found.size(), 1u) << symbol;
        EXPECT_EQ(found.front()->x, -300);
        // The x position alone would not prove it, since a wide clip could still reach onto the
        // stage; its right edge has to be at or left of 0.
        EXPECT_TRUE(found.front()->stageBounds().right() <= 0) << symbol << " lies off the stage";
        EXPECT_EQ(found.front()->currentFrame(), 1);
    }
    EXPECT_TRUE(inBar(1));
    EXPECT_TRUE(inBar(10));
}

}  // namespace
}  // namespace levels::level09::test
