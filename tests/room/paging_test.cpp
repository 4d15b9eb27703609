// The bar of every generation: slot search, gap closing, and each paging variant's arrows, page by page.
#include <gtest/gtest.h>

#include "tests/room/generation_rooms.h"
#include "tests/room/room_fixture.h"

namespace room::test {
namespace {

// The look expected of one paging arrow. A lit arrow has alpha 1 whatever the field says, so alpha
// matters just for the three off looks, which differ between variants.
struct Arrow {
    bool on;
    double alpha;  // when off
};
constexpr Arrow on{true, 1};
constexpr Arrow off5{false, 0.5};
constexpr Arrow off58{false, 0.58};
constexpr Arrow art{false, 0.7};  // the arrows as the fixture's art draws them

// Plays a short script of pick-ups, uses and page turns on the bar of a chosen level and compares
// the arrows with a table row. Items are numbered from 1 in the order they are given, so without
// gaps item n is expected in slot n.
class BarTest : public RoomTest {
  protected:
    // A fatal failure while loading leaves this method before the room is started.
    void startLevel(int level) {
        ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(level));
        startRoom(level);
    }
    // Compacts after every single item and not once at the end, because some levels move items or
    // change an arrow in the compaction itself. Numbering goes on from given_, so a later call
    // brings new items.
    void give(int count) {
        for (int i = 0; i < count; ++i) {
            room().storeItem(++given_);
            room().compactInventory();
        }
    }
    // ">" pages on, "<" back, "+" gives one more item, "-N" uses up item N.
    void run(const std::string& steps) {
        // For "-25" stoi reads both digits and reports 2 in used; adding that leaves i on the last
        // digit, and the loop's own step then moves to the next command. Without it the digits
        // would be walked through one by one, though none of them is a command.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == '+') give(1);
            if (steps[i] == '>') room().pageNext();
            if (steps[i] == '<') room().pagePrev();
            if (steps[i] == '-') {
                std::size_t used = 0;
                room().consumeItem(std::stoi(steps.substr(i + 1), &used));
                i += used;
            }
        }
    }
    // Arrow and cover are two clips that must agree: the cover, which takes the presses, shows
    // exactly when the arrow is off.
    void expectArrow(std::string_view arrow, std::string_view cover, Arrow want, const std::string& what) {
        const engine::Clip& a = clip(std::string(arrow));
        const engine::Clip& c = clip(std::string(cover));
        EXPECT_EQ(a.alpha, want.on ? 1 : want.alpha) << what << ": " << arrow << " alpha";
        EXPECT_EQ(c.visible, !want.on) << what << ": " << cover << " shown";
    }
    engine::Point at(const engine::Clip& c) { return {c.x, c.y}; }

    int given_ = 0;
};

// One row of the table: how many items to give, the script for run, and then the page, arrows and
// flags it must end with. Flags beyond the end of the list are not compared.
struct PagingCase {
    const char* name;
    int items;
    const char* steps;
    int page;
    Arrow next;
    Arrow prev;
    std::vector<int> flags;  // inVar1 ...
};

// Levels that share one set of rules, so that each row is played once per level.
struct VariantCases {
    std::vector<int> levels;
    std::vector<PagingCase> cases;
};

// A page shows five slots, so page p holds slots 5p+1 to 5p+5 and the next page begins at slot
// 5p+6. Many rules light the next arrow when that slot is taken: slot 6 on page 0, slot 11 on page
// 1, slot 16 on page 2. Levels 2 and 3 go by slots 5, 9 and 13 instead, four apart, so there five
// items light the arrow although page 1 is still empty.
std::vector<VariantCases> variants() {
    // Rows pin odd results on purpose, so do not even them out. At level 1 five items set the
    // first flag, and paging on with the same five clears it again. At level 4 nine items light
    // next on page 1, but a tenth picked up there turns it off, because the compaction asks for
    // slot 11. At level 6 a sixth page turn stays on page 5. In the first group prev keeps the
    // art's 0.7 until a page turn gives it another look.
    return {
        // B: levels 9 to 13.
        {{9, 10},
         {{"five items leave the art's look", 5, "", 0, art, art, {0, 0, 0}},
          {"a sixth item turns next on", 6, "", 0, on, art, {1, 0, 0}},
          {"an item leaving six turns it off", 6, "-3", 0, off5, art, {0, 0, 0}},
          {"page 1 without slot 11", 10, ">", 1, off5, on, {1, 0, 0}},
          {"page 1 with slot 11", 11, ">", 1, on, on, {1, 1, 0}},
          {"page 2 without slot 16", 15, ">>", 2, off58, on, {1, 1, 0}},
          {"page 2 with slot 16", 16, ">>", 2, on, on, {1, 1, 1}},
          {"page 3 always covers next", 20, ">>>", 3, off58, on, {1, 1, 1}},
          {"page 4 keeps what the refresh set", 20, ">>>>", 4, on, on, {1, 1, 1}},
          {"back to page 0", 7, "><", 0, on, off5, {1, 0, 0}},
          {"back on page 0 only refreshes", 3, "<", 0, off5, art, {0, 0, 0}}}},
        // C: levels 2 and 3.
        {{2, 3},
         {{"four items", 4, "", 0, off5, off5, {0, 0, 0, 0, 0}},
          {"five items turn next on", 5, "", 0, on, off5, {1, 0, 0, 0, 0}},
          {"the fifth leaving turns it off", 5, "-5", 0, off5, off5, {0, 0, 0, 0, 0}},
          {"an empty page 1", 5, ">", 1, off5, on, {1, 0, 0, 0, 0}},
          {"page 1 with slot 9", 9, ">", 1, on, on, {1, 1, 0, 0, 0}},
          {"page 2 without slot 13", 12, ">>", 2, off58, on, {1, 1, 0, 0, 0}},
          {"page 2 with slot 13", 13, ">>", 2, on, on, {1, 1, 1, 0, 0}},
          {"page 5 covers next", 25, ">>>>>", 5, off58, on, {1, 1, 1, 1, 1}},
          {"back from page 5 shows both", 25, ">>>>><", 4, on, on, {1, 1, 1, 1, 1}},
          {"back to page 0", 7, "><", 0, on, off5, {1, 0, 0, 0, 0}}}},
        // C with level 1's own refresh.
        {{1},
         {{"five items turn next on", 5, "", 0, on, off5, {1, 0, 0}},
          {"then an empty page 1", 5, ">", 1, off5, on, {0, 0, 0}},
          {"page 1 by slot 11", 11, ">", 1, on, on, {1, 1, 0}},
          {"not by slot 9", 9, ">", 1, off5, on, {1, 0, 0}}}},
        // C with level 4's own compaction.
        {{4},
         {{"five items", 5, "", 0, off5, off5, {0, 0, 0, 0, 0}},
          {"a sixth turns next on", 6, "", 0, on, off5, {1, 0, 0, 0, 0}},
          {"one leaving six turns it off", 6, "-1", 0, off5, off5, {0, 0, 0, 0, 0}},
          {"page 1 by slot 9", 9, ">", 1, on, on, {1, 1, 0, 0, 0}},
          {"page 1 without slot 9", 8, ">", 1, off5, on, {1, 0, 0, 0, 0}},
          {"on page 1 a pick-up turns next off while slot 11 is empty",
           9,
           ">+",
           1,
           off5,
           on,
           {1, 0, 0, 0, 0}},
          {"on page 1 a pick-up keeps next on once slot 11 is taken", 10, ">+", 1, on, on, {1, 1, 0, 0, 0}},
          {"a gap at slot 25 still refreshes the arrow", 25, ">>>>-25", 4, off5, on, {1, 1, 1, 1, 0}},
          {"page 5 has no rule", 26, ">>>>>-1", 5, off58, on, {1, 1, 1, 1, 1}}}},
        // A: levels 6 to 8.
        {{6},
         {{"five items", 5, "", 0, off5, off58, {0, 0, 0, 0}},
          {"a sixth turns next on", 6, "", 0, on, off58, {1, 0, 0, 0}},
          {"page 1 without slot 11", 10, ">", 1, off5, on, {1, 0, 0, 0}},
          {"page 1 with slot 11", 11, ">", 1, on, on, {1, 1, 0, 0}},
          {"page 3 without slot 21", 16, ">>>", 3, off5, on, {1, 1, 1, 0}},
          {"page 4 changes nothing", 16, ">>>>", 4, off5, on, {1, 1, 1, 0}},
          {"page 4 after slot 21", 21, ">>>>", 4, on, on, {1, 1, 1, 1}},
          {"page 5 is the last", 10, ">>>>>>", 5, off5, on, {1, 0, 0, 0}},
          {"back to page 0", 6, "><", 0, on, off5, {1, 0, 0, 0}}}},
        // Level 5's B.
        {{5},
         {{"five items", 5, "", 0, off5, off58, {0, 0, 0, 0, 0}},
          {"a sixth turns next on", 6, "", 0, on, off58, {1, 0, 0, 0, 0}},
          {"page 1 without slot 11", 6, ">", 1, off5, on, {1, 0, 0, 0, 0}},
          {"page 1 with slot 11", 11, ">", 1, on, on, {1, 1, 0, 0, 0}},
          {"page 2 follows a flag nothing sets", 16, ">>", 2, off58, on, {1, 1, 1, 0, 0}},
          {"pages 4 and 5 show what the refresh before them set", 25, ">>>>>", 5, on, on, {1, 1, 1, 0, 0}},
          {"back from page 5", 25, ">>>>><", 4, on, on, {1, 1, 1, 0, 0}}}},
    };
}

// Errors in expectations do not stop the loops, so one run lists every row that differs, with its
// level and name from the trace.
TEST_F(BarTest, EveryPagingVariantSetsItsArrowsAsItsRulesSay) {
    for (const VariantCases& v : variants())
        for (int level : v.levels)
            for (const PagingCase& c : v.cases) {
                SCOPED_TRACE("level " + std::to_string(level) + ": " + c.name);
                // A fresh game for every case.
                given_ = 0;
                startLevel(level);
                // Arrow and cover names come from the running room's profile, since they can
                // differ between levels.
                const Generation& g = room().generation();
                give(c.items);
                run(c.steps);
                EXPECT_EQ(room().inventory().page(), c.page);
                expectArrow(g.nextArrow, g.nextCover, c.next, "next");
                expectArrow(g.prevArrow, g.prevCover, c.prev, "prev");
                // The list counts from 0 and the flags from 1, so entry 0 is compared with inVar1.
                for (std::size_t k = 0; k < c.flags.size(); ++k)
                    EXPECT_EQ(room().inventory().nextPageFlag(static_cast<int>(k) + 1), c.flags[k] != 0)
                        << "inVar" << k + 1;
                for (const std::string& e : runtime().diagnostics().errors())
                    ADD_FAILURE() << "runtime error: " << e;
                // Cleared per row, or an error of one row would be reported again under the next
                // row's name.
                runtime().diagnostics().clear();
            }
}

// Runs the same bar tests on one room of each generation. The two helpers dereference what the
// inventory returns, so they may be asked just for slots and items that have a clip in the room.
class EveryGenerationBar : public BarTest, public ::testing::WithParamInterface<GenerationRoom> {
  protected:
    void SetUp() override { startLevel(GetParam().level); }
    engine::Clip& slot(int k) { return *room().inventory().slotClip(k); }
    engine::Clip& item(int n) { return *room().inventory().itemClip(n); }
};

TEST_P(EveryGenerationBar, TheFirstItemTakesSlotOneWhereItIs) {
    give(1);
    EXPECT_EQ(room().inventory().slotOf(1), 1);
    EXPECT_EQ(at(item(1)), at(slot(1)));
    EXPECT_TRUE(item(1).shownOnStage());
}

// Items 1 to 7 start in slots 1 to 7. Once item 2 is used, item 3 goes to slot 2 and so on up to
// item 7 in slot 6, which leaves slot 7 as the empty one.
TEST_P(EveryGenerationBar, UsingTheItemOfSlotTwoOfSevenMovesTheOthersDown) {
    give(7);
    room().consumeItem(2);
    const Inventory& inv = room().inventory();
    for (int n = 3; n <= 7; ++n) {
        EXPECT_EQ(inv.slotOf(n), n - 1) << "item " << n;
        EXPECT_EQ(at(item(n)), at(slot(n - 1))) << "item " << n;
    }
    // The field reads against its name: 0 marks an empty slot and 1 a taken one.
    EXPECT_EQ(inv.slot(7).free, 0);
    EXPECT_EQ(inv.slot(7).objId, 0);
    EXPECT_FALSE(item(2).visible);
    EXPECT_EQ(inv.slotOf(2), std::nullopt);
}

// Twelve items reach into a third page, so slots that are on show, parked, filled and empty are
// all compared. Positions are noted before the page turn and must come back exactly.
TEST_P(EveryGenerationBar, PagingOnAndBackPutsEverySlotAndItemBack) {
    give(12);
    std::vector<engine::Point> slots, items;
    for (int k = 1; k <= 30; ++k) slots.push_back(at(slot(k)));
    for (int n = 1; n <= 12; ++n) items.push_back(at(item(n)));
    room().pageNext();
    // Slots of the page that was left all move to the one parking point, and their items go with
    // them.
    EXPECT_EQ(at(slot(1)), room().generation().park);
    EXPECT_EQ(at(slot(6)), slots[0]) << "slot 6 shows where slot 1 was";
    EXPECT_EQ(at(item(6)), slots[0]);
    room().pagePrev();
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(at(slot(k)), slots[static_cast<std::size_t>(k - 1)]) << "slot " << k;
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(at(item(n)), items[static_cast<std::size_t>(n - 1)]) << "item " << n;
}

// Slot 4 belongs to page 0 and is parked while page 1 shows. The search for a free slot ignores
// the page, so the fourth item lands there out of sight and reaches the slot's home with the next
// page turn.
TEST_P(EveryGenerationBar, AnItemPickedUpOntoAParkedSlotWaitsThereUntilPagedBack) {
    give(3);
    room().pageNext();
    give(1);
    EXPECT_EQ(room().inventory().slotOf(4), 4);
    EXPECT_EQ(at(item(4)), room().generation().park);
    room().pagePrev();
    EXPECT_EQ(at(item(4)), room().inventory().slot(4).home);
}

// Names are composed from the profile's own patterns, so one test fits rooms that call their slots
// and items differently. A known name that is clear gives 0, while an unknown one gives no value
// at all; the last lines keep the two apart.
TEST_P(EveryGenerationBar, FrameworkFieldsAnswerToTheirGameNames) {
    const Generation& g = room().generation();
    give(2);
    room().pageNext();
    EXPECT_EQ(room().lookup(g.slot.compose(2) + ".free"), 1);
    EXPECT_EQ(room().lookup(g.slot.compose(2) + "." + std::string(g.slotItemField)), 2);
    EXPECT_EQ(room().lookup(g.item.compose(2) + "." + std::string(g.itemSlotField)), 2);
    EXPECT_EQ(room().lookup("scount1"), 1);
    EXPECT_EQ(room().lookup("scount2"), 5);
    EXPECT_EQ(room().lookup("space"), 2);
    EXPECT_EQ(room().lookup(g.firstRunFlag), 1);
    EXPECT_EQ(room().lookup(g.panelOpenFlag), 0);
    EXPECT_EQ(room().lookup("noSuchName"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Generations, EveryGenerationBar, ::testing::ValuesIn(generationRooms()),
                         [](const auto& info) { return describe(info.param); });

// The search also takes the slot it returns, which is why repeated calls count up from 1 to 25.
// The next call finds nothing although slot 26 is still empty.
TEST_F(BarTest, LevelThreeSearchesOnlyTwentyFiveSlots) {
    startLevel(3);
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(room().findFreeSlot(), k);
    EXPECT_EQ(room().findFreeSlot(), std::nullopt);
    EXPECT_EQ(room().inventory().slot(26).free, 0);
}

// Level 3 closes gaps with slot 25 as the partner of every slot above it; level 2, of the same one-pass
// form, with each slot's next one.
TEST_F(BarTest, OnlyLevelThreeSpillsATakenSlot25Upward) {
    struct Case {
        int level;
        int slotOf25;  // after 25 items
        int slotOf26;  // after the 26th
    };
    // At level 3 item 25 lands in slot 25 and the compaction pushes it on to 26. Item 26 then
    // takes the emptied slot 25 and is pushed past the taken 26 to 27. Level 2 leaves both where
    // they landed.
    for (const Case c : {Case{2, 25, 26}, Case{3, 26, 27}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        given_ = 0;
        startLevel(c.level);
        give(25);
        EXPECT_EQ(room().inventory().slotOf(25), c.slotOf25);
        give(1);
        EXPECT_EQ(room().inventory().slotOf(26), c.slotOf26);
        // So after 26 items slot 25 is empty again at level 3 and taken at level 2.
        EXPECT_EQ(room().inventory().slot(25).free, c.level == 3 ? 0 : 1);
    }
}

TEST_F(BarTest, LevelThreesItemsAboveSlot25NeverMoveDown) {
    startLevel(3);
    give(26);  // items 25 and 26 spilled into slots 26 and 27
    room().consumeItem(3);
    const Inventory& inv = room().inventory();
    // Stops at item 24, the last one below the spill: items 4 to 24 move to slots 3 to 23.
    for (int n = 4; n <= 24; ++n) EXPECT_EQ(inv.slotOf(n), n - 1) << "item " << n;
    EXPECT_EQ(inv.slot(24).free, 0) << "one pass closes the one gap below slot 25";
    EXPECT_EQ(inv.slot(25).free, 0);
    EXPECT_EQ(inv.slotOf(25), 26);
    EXPECT_EQ(inv.slotOf(26), 27);
    // An item stored again takes the first free slot below 25 and stays there.
    room().storeItem(3);
    room().compactInventory();
    EXPECT_EQ(inv.slotOf(3), 24);
    EXPECT_EQ(inv.slotOf(25), 26);
}

}  // namespace
}  // namespace room::test
