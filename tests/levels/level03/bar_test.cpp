// Level 3's own bar: the free-slot search and the one-pass gap closing with its arrow rules and the
// spill of slot 25, both page steps as their tables say, the stacks, and the hover captions.
#include <cctype>

#include "levels/level03/beads.h"
#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

// Every test starts on a freshly started room, and the helpers put items in directly, so the order
// of the calls alone decides which slot an item gets.
class Level3BarTest : public Level3Test {
  protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a room
    // that did not start.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startLevel()); }
    // Items 1, 2 ... 21 and then 27 to 30, the 25 plain ones.
    static int nth(int k) { return k <= 21 ? k : k + 5; }
    // On an empty bar the k-th item given lands in slot k. The item numbers jump from 21 to 27
    // because 22 to 26 are the stack items: fill(24) ends with item 29 in slot 24.
    void fill(int count) {
        for (int k = 1; k <= count; ++k) give(nth(k));
    }
    // Slots count from 1, so 0 can stand for an item that is not in the bar.
    int slotOf(int n) { return room().inventory().slotOf(n).value_or(0); }
    engine::Point at(const std::string& path) { return {clip(path).x, clip(path).y}; }
};

// Slot 25 is the last one the search looks at, yet the bar holds more: whatever lands there moves
// on to the next empty slot above, which frees 25 for the next search. Here item 30 ends in 26 and
// item 22, finding 26 taken, in 27.
TEST_F(Level3BarTest, TheSearchCoversSlotsOneTo25AndATakenSlot25SpillsUpward) {
    fill(24);
    give(nth(25));  // into slot 25, and on into slot 26 as the gap closes
    EXPECT_EQ(slotOf(nth(25)), 26);
    // Despite its name, free is 0 when the slot is empty.
    EXPECT_EQ(room().inventory().slot(25).free, 0) << "slot 25 stays empty under a taken 26";
    giveStack(22, 1);  // the 26th item
    EXPECT_EQ(slotOf(22), 27);
    // The slot found by the last search is kept as it was, even though the item has since moved on
    // to 27.
    EXPECT_EQ(room().inventory().space(), 25) << "the search found slot 25, not 27";
    // Item 3 leaves: one pass closes its gap below slot 25; 26 and 27 never move down.
    room().consumeItem(3);
    // The last of these, item 29, goes from slot 24 to 23, so slots 24 and 25 are now both empty
    // and still nothing comes down from above.
    for (int k = 4; k <= 24; ++k) EXPECT_EQ(slotOf(nth(k)), k - 1) << "item " << nth(k);
    EXPECT_EQ(room().inventory().slot(24).free, 0);
    EXPECT_EQ(slotOf(nth(25)), 26);
    EXPECT_EQ(slotOf(22), 27);
}

TEST_F(Level3BarTest, UsingUpTheItemInSlotThreeOfSevenMovesTheRestDownInOnePass) {
    fill(7);
    // Read before the pass, so that item 5 is measured against the place slot 4 had while the bar
    // was still full.
    const engine::Point home4 = room().inventory().slot(4).home;
    room().consumeItem(3);
    for (int n = 4; n <= 7; ++n) EXPECT_EQ(slotOf(n), n - 1) << "item " << n;
    EXPECT_EQ(at(item(4)), room().inventory().slot(3).home);
    EXPECT_EQ(at(item(5)), home4);
    EXPECT_EQ(room().inventory().slot(7).free, 0);
    EXPECT_FALSE(clip(item(3)).visible);
}

// What a page arrow should look like. An arrow that is on has alpha 1, so offAlpha counts only
// when on is false.
struct Arrow {
    bool on;
    double offAlpha;
};
constexpr Arrow kOn{true, 1};
constexpr Arrow kOff{false, 0.5};
// In the table below, next gets 0.58 from a forward step onto page 2, 3 or 4 with its test slot
// empty, and onto page 5 in every case. The step onto page 1 and the gap closing use 0.5.
constexpr Arrow kOff58{false, 0.58};

// One row: the bar is filled, the steps run from left to right, and the rest is what must hold at
// the end.
struct BarCase {
    const char* name;
    int items;
    const char* steps;  // ">" next page, "<" previous, "+" one more item, "-N" item N used up
    int page;
    Arrow next;
    Arrow prev;
    // Flag k goes with slot 4k + 1, that is 5, 9, 13, 17 and 21, although a page shows five slots.
    // It can outlast its slot: with 17 items on page 3, using up two leaves slot 17 empty and
    // inVar4 still set.
    std::vector<int> inVar;  // inVar1 .. inVar5
};

// The arrow rules of the gap closing (rules 1 to 11) and the two page steps, line by line.
std::vector<BarCase> barCases() {
    // The two rows with 17 items on page 3 show that a pass acts on slots it only passes through.
    // Using up item 2 moves items 3 to 17 down, so slot 13 is emptied for a moment before item 14
    // fills it; that is enough to turn next off and clear inVar3, with 16 items left. Using up 15
    // and then 14 starts above slot 13, so next stays on.
    return {
        {"rule 1: fewer than five items keep next off", 4, "", 0, kOff, kOff, {0, 0, 0, 0, 0}},
        {"rule 2: a fifth item on page 0 turns next on", 5, "", 0, kOn, kOff, {1, 0, 0, 0, 0}},
        {"rule 7: slot 5 emptied on page 0 turns it off", 5, "-2", 0, kOff, kOff, {0, 0, 0, 0, 0}},
        {"page 1 with slot 9 empty", 8, ">", 1, kOff, kOn, {1, 0, 0, 0, 0}},
        {"rule 3: slot 9 filled on page 1", 8, ">+", 1, kOn, kOn, {1, 1, 0, 0, 0}},
        {"rule 8: slot 9 emptied on page 1", 9, ">-2", 1, kOff, kOn, {1, 0, 0, 0, 0}},
        {"page 2 with slot 13 empty: off at 0.58", 12, ">>", 2, kOff58, kOn, {1, 1, 0, 0, 0}},
        {"rule 4: slot 13 filled on page 2", 12, ">>+", 2, kOn, kOn, {1, 1, 1, 0, 0}},
        {"rule 10: slot 13 emptied on page 3", 13, ">>>-2", 3, kOff, kOn, {1, 1, 0, 0, 0}},
        {"page 3 with slot 17 empty", 16, ">>>", 3, kOff58, kOn, {1, 1, 1, 0, 0}},
        {"rule 5: slot 17 filled on page 3", 16, ">>>+", 3, kOn, kOn, {1, 1, 1, 1, 0}},
        {"the pass empties each slot on its way: rule 10 at slot 13",
         17,
         ">>>-2",
         3,
         kOff,
         kOn,
         {1, 1, 0, 1, 0}},
        {"rule 9 tests page 4 only: next stays on towards an empty page",
         17,
         ">>>-15-14",
         3,
         kOn,
         kOn,
         {1, 1, 1, 1, 0}},
        {"rule 9: slot 17 emptied on page 4", 17, ">>>>-2", 4, kOff, kOn, {1, 1, 1, 0, 0}},
        {"page 4 with slot 21 empty", 20, ">>>>", 4, kOff58, kOn, {1, 1, 1, 1, 0}},
        {"rule 6: slot 21 filled on page 4", 20, ">>>>+", 4, kOn, kOn, {1, 1, 1, 1, 1}},
        {"page 5 always covers next", 21, ">>>>>", 5, kOff58, kOn, {1, 1, 1, 1, 1}},
        {"rule 11: slot 21 emptied on page 5", 21, ">>>>>-2", 5, kOff, kOn, {1, 1, 1, 1, 0}},
        {"next on page 5 stays on page 5", 21, ">>>>>>", 5, kOff58, kOn, {1, 1, 1, 1, 1}},
        {"back from page 5: both on", 10, ">>>>><", 4, kOn, kOn, {1, 1, 0, 0, 0}},
        {"back from page 4: prev as it was, next by inVar4", 10, ">>>>><<", 3, kOff, kOn, {1, 1, 0, 0, 0}},
        {"back from page 3: next by inVar3", 14, ">>><", 2, kOn, kOn, {1, 1, 1, 0, 0}},
        {"back from page 2: next by inVar2", 7, ">><", 1, kOff, kOn, {1, 0, 0, 0, 0}},
        {"back from page 1 to page 0: prev off", 7, "><", 0, kOn, kOff, {1, 0, 0, 0, 0}},
        {"back on page 0 only refreshes the flags", 3, "<", 0, kOff, kOff, {0, 0, 0, 0, 0}},
    };
}

TEST_F(Level3BarTest, TheArrowRulesAndThePageStepsAsTheirTablesSay) {
    for (const BarCase& c : barCases()) {
        SCOPED_TRACE(c.name);
        // A new game for each row, since page, flags and arrow looks would otherwise carry over
        // from the row before.
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        fill(c.items);
        // Counts the items given so far, not those still held, so "+" never repeats an item that
        // was used up.
        int next = c.items;
        for (const char* s = c.steps; *s; ++s) {
            if (*s == '>') room().pageNext();
            if (*s == '<') room().pagePrev();
            if (*s == '+') give(nth(++next));
            if (*s == '-') {
                // The digits are read ahead through s[1], which leaves s on the last digit for the
                // loop's own step: "-15-14" uses up item 15, then item 14.
                int n = 0;
                while (std::isdigit(static_cast<unsigned char>(s[1]))) n = n * 10 + (*++s - '0');
                room().consumeItem(n);
            }
        }
        EXPECT_EQ(room().inventory().page(), c.page);
        const engine::Clip& n = clip("next_inv");
        const engine::Clip& p = clip("prev_inv");
        EXPECT_EQ(n.alpha, c.next.on ? 1 : c.next.offAlpha) << "next_inv alpha";
        // The cover lies over the arrow while it is off, so its visibility must be the opposite of
        // the arrow's state.
        EXPECT_EQ(clip("down_hit").visible, !c.next.on) << "down_hit";
        EXPECT_EQ(p.alpha, c.prev.on ? 1 : c.prev.offAlpha) << "prev_inv alpha";
        EXPECT_EQ(clip("up_hit").visible, !c.prev.on) << "up_hit";
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(room().inventory().nextPageFlag(k), c.inVar[static_cast<std::size_t>(k - 1)] != 0)
                << "inVar" << k;
    }
}

// Paging does not depend on what the bar holds: 15 items fill three pages, yet the steps go on to
// page 5.
TEST_F(Level3BarTest, EachPageShowsItsFiveSlotsAndParksTheEarlierOnes) {
    fill(15);
    const room::Inventory& bar = room().inventory();
    for (int page = 1; page <= 5; ++page) {
        room().pageNext();
        for (int k = 1; k <= 30; ++k) {
            // Slots after the shown five are laid out too, just further along: on page 2, slot 11
            // stands at the home of slot 1 and slot 16 at that of slot 6.
            const engine::Point want = k <= 5 * page ? room().generation().park : bar.slot(k - 5 * page).home;
            EXPECT_EQ(at("invantory.pos" + std::to_string(k)), want) << "page " << page << ", slot " << k;
        }
    }
    room().pageNext();  // page 5 again: laid out anew, nothing else
    EXPECT_EQ(bar.page(), 5);
    EXPECT_EQ(at("invantory.pos26"), bar.slot(1).home);
    // Back from page 3 to page 2: slots 11 to 15 in the five shown places.
    room().pagePrev();
    room().pagePrev();
    room().pagePrev();
    for (int k = 11; k <= 15; ++k) {
        EXPECT_EQ(at("invantory.pos" + std::to_string(k)), bar.slot(k - 10).home) << "slot " << k;
        // A slot and the item in it are separate clips, so both have to be moved.
        EXPECT_EQ(at(item(k)), bar.slot(k - 10).home) << "item " << k;
    }
    EXPECT_EQ(at("invantory.pos10"), room().generation().park);
}

// The balls share item 24 and count4, while d48 and d49 record each one as taken. The second ball
// therefore raises the count to 2 and takes no slot, which leaves slot 4 empty.
TEST_F(Level3BarTest, ALaterBeadOfAKindStaysInItsFirstSlotAndRaisesItsCounter) {
    give(1);
    enter("zpg26");
    click("blueball1");
    give(2);
    enter("zpg23");
    click("blueball2");
    EXPECT_EQ(flag("count4"), 2);
    EXPECT_EQ(slotOf(24), 2);
    EXPECT_EQ(slotOf(2), 3);
    EXPECT_EQ(room().inventory().slot(4).free, 0);
    EXPECT_EQ(flag("d48"), 1);
    EXPECT_EQ(flag("d49"), 1);
}

TEST_F(Level3BarTest, TheHoverCaptionShowsEachStacksCountAndWords) {
    struct Case {
        int item;
        int count;
        const char* caption;  // empty: none shown
    };
    for (const Case c :
         {Case{26, 1, "1\tSHOE LACE "}, Case{26, 2, "2\tSHOE LACES"}, Case{22, 5, "5\t K'BALL"},
          Case{23, 1, "1\t I'BALL"}, Case{24, 6, "6\t D'BALL"}, Case{25, 2, "2\t S'BALL"}, Case{25, 0, ""}}) {
        SCOPED_TRACE("item " + std::to_string(c.item) + ", " + std::to_string(c.count));
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        giveStack(c.item, 1);
        // Set after the item is stored, so the caption has to follow the counter as it stands when
        // the pointer arrives. A count of 0 shows no caption even with the item in the bar.
        room().setFlag(beadKindOfItem(c.item)->counter, c.count);
        runtime().pointerMove(centreOf(clip(item(c.item))));
        EXPECT_EQ(shown("name_mc"), *c.caption != 0);
        if (*c.caption) {
            EXPECT_EQ(clip("name_mc.name_txt").text(), c.caption);
        }
        // The pointer leaving the item hides the caption and tweens the icon to half size.
        clip(item(c.item)).scaleX = 0.8;
        runtime().pointerMove({600, 650});
        EXPECT_FALSE(shown("name_mc"));
        // Long enough for the tween to end; the exact comparison fails if it stops short of 0.5.
        advance(400);
        EXPECT_EQ(clip(item(c.item)).scaleX, 0.5);
    }
    // A plain item has no caption.
    give(1);
    runtime().pointerMove(centreOf(clip(item(1))));
    EXPECT_FALSE(shown("name_mc"));
}

}  // namespace
}  // namespace levels::level03::test
