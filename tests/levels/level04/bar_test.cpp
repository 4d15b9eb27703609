// Level 4's bar: the next arrow through the 25 compaction passes and both page steps, the two stackables,
// the container items that pick-ups take out of the bar, and the second battery.
#include <algorithm>

#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

// Items whose pick-up takes no other item out of the bar (11, 22 with 29, and 33 do).
constexpr int kPlain[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17,
                          18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 30, 31, 32, 34, 35};

class Level4BarTest : public Level4Test {
  protected:
    void fill(int count) {
        while (given_ < count) room().takeItem(kPlain[given_++]);
    }
    // "c" closes the gaps, "+" stores one more item, "-K" takes out the item in slot K.
    void run(const std::string& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == 'c') room().compactInventory();
            if (steps[i] == '+') room().takeItem(kPlain[given_++]);
            if (steps[i] == '-') {
                std::size_t used = 0;
                room().consumeItem(room().inventory().slot(std::stoi(steps.substr(i + 1), &used)).objId);
                i += used;
            }
        }
    }
    int given_ = 0;
};

struct ArrowCase {
    const char* name;
    int items;
    int page;
    const char* steps;
    bool flag;  // inVar page + 1 (inVar5 on page 5)
    double alpha;
};

TEST_F(Level4BarTest, ThePassesTurnTheNextArrowByTheFirstSlotOfTheNextPage) {
    const ArrowCase cases[] = {
        {"page 0: slot 6 empty", 5, 0, "c", false, 0.5},
        {"page 0: slot 6 taken", 5, 0, "c+", true, 1},
        {"page 0: slot 6 emptied", 6, 0, "-1", false, 0.5},
        {"page 1: slot 11 empty after the step's own refresh", 10, 1, "c", false, 0.5},
        {"page 1: slot 11 taken", 10, 1, "c+", true, 1},
        {"page 1: slot 11 emptied", 11, 1, "-1", false, 0.5},
        {"page 2: slot 16 empty", 15, 2, "c", false, 0.5},
        {"page 2: slot 16 taken", 15, 2, "c+", true, 1},
        {"page 3: slot 21 empty", 20, 3, "c", false, 0.5},
        {"page 3: slot 21 taken", 20, 3, "c+", true, 1},
        {"page 4: slots 1 to 25 full, no pass runs", 26, 4, "-26", true, 1},
        {"page 4: the first gap at slot 25 still runs the rules", 25, 4, "-25", false, 0.5},
        {"page 4: slot 26 emptied with a gap below", 26, 4, "-26-1", false, 0.5},
        {"page 5 has no rule", 26, 5, "-1", true, 0.58},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        given_ = 0;
        startLevel();
        fill(c.items);
        for (int p = 0; p < c.page; ++p) room().pageNext();
        run(c.steps);
        EXPECT_EQ(room().inventory().nextPageFlag(std::min(c.page + 1, 5)), c.flag);
        EXPECT_EQ(clip("next_inv").alpha, c.alpha);
        EXPECT_EQ(shown("down_hit"), c.alpha != 1);
    }
}
struct PageCase {
    int items;
    int to;      // pages on from page 0, then
    bool back;   // one page back
    int page;    // where the bar stands then
    int offset;  // scount2
    double next;
    double prev;
};

// Each page step sets the arrows by the page it reaches (or leaves): the next arrow from the flag of the
// page after, off at 0.5 on page 1 and 0.58 beyond; the previous arrow off (0.5) only on the way back to
// page 0.
TEST_F(Level4BarTest, BothPageStepsSetTheArrowsByTheirTables) {
    const PageCase cases[] = {
        {9, 1, false, 1, 5, 1, 1},      {8, 1, false, 1, 5, 0.5, 1},    {13, 2, false, 2, 10, 1, 1},
        {12, 2, false, 2, 10, 0.58, 1}, {17, 3, false, 3, 15, 1, 1},    {16, 3, false, 3, 15, 0.58, 1},
        {21, 4, false, 4, 20, 1, 1},    {20, 4, false, 4, 20, 0.58, 1}, {26, 5, false, 5, 25, 0.58, 1},
        {26, 5, true, 4, 21, 1, 1},     {17, 4, true, 3, 16, 1, 1},     {16, 4, true, 3, 16, 0.5, 1},
        {13, 3, true, 2, 11, 1, 1},     {12, 3, true, 2, 11, 0.5, 1},   {9, 2, true, 1, 6, 1, 1},
        {8, 2, true, 1, 6, 0.5, 1},     {5, 1, true, 0, 1, 1, 0.5},     {4, 1, true, 0, 1, 0.5, 0.5},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.to) + " pages on" +
                     (c.back ? " and one back" : ""));
        restart();
        given_ = 0;
        startLevel();
        fill(c.items);
        for (int p = 0; p < c.to; ++p) room().pageNext();
        if (c.back) room().pagePrev();
        EXPECT_EQ(room().inventory().page(), c.page);
        EXPECT_EQ(room().inventory().offset(), c.offset);
        EXPECT_EQ(clip("next_inv").alpha, c.next);
        EXPECT_EQ(shown("down_hit"), c.next != 1);
        EXPECT_EQ(clip("prev_inv").alpha, c.prev);
        EXPECT_EQ(shown("up_hit"), c.prev != 1);
        // The page's first slot stands where slot 1 stands at page 0, the one before it is parked.
        const engine::Clip& first = *room().inventory().slotClip(5 * c.page + 1);
        EXPECT_EQ(first.x, room().inventory().slot(1).home.x);
        if (c.page > 0) {
            EXPECT_EQ(room().inventory().slotClip(5 * c.page)->y, room().generation().park.y);
        }
    }
}

// How many slots hold the item.
int slotsHolding(const room::Room& r, int item) {
    int n = 0;
    for (int k = 1; k <= room::kSlots; ++k) n += r.inventory().slot(k).objId == item ? 1 : 0;
    return n;
}

TEST_F(Level4BarTest, TheFirstButtonClaimsASlotAndTheOthersJoinIt) {
    playTo("table");  // the button in the cup and the one in the drawer
    EXPECT_EQ(flag("gcout"), 2);
    EXPECT_EQ(flag("g11"), 1);
    EXPECT_EQ(flag("g12"), 1);
    EXPECT_EQ(flag("th11"), 0) << "a button is no item 11";
    EXPECT_EQ(flag("th12"), 0);
    EXPECT_EQ(slotsHolding(room(), 10), 1);
    EXPECT_EQ(room().inventory().slot(4).free, 1) << "items 1, 10, 28 and 2";
    EXPECT_EQ(room().inventory().slot(5).free, 0);
    playTo("clues");
    EXPECT_EQ(flag("gcout"), 4);
    EXPECT_EQ(flag("gcoutvar"), 0);
    playTo("panels");
    EXPECT_EQ(flag("gcout"), 6);
    EXPECT_EQ(flag("gcoutvar"), 1);
    EXPECT_EQ(slotsHolding(room(), 10), 1);
}

struct RemovalCase {
    std::vector<int> held;
    int taken;
    int removed;  // 0: none
    const char* latch;
};

TEST_F(Level4BarTest, APickUpThatEmptiesAContainerTakesItOutOfTheBarOnce) {
    const RemovalCase cases[] = {
        {{21, 22}, 29, 21, "ff7"}, {{21, 29}, 22, 21, "ff7"}, {{21}, 22, 0, "ff7"},
        {{28}, 11, 28, "ff8"},     {{31}, 33, 31, "ff12"},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.taken));
        restart();
        startLevel();
        room().takeItem(3);
        for (int n : c.held) room().takeItem(n);
        room().takeItem(c.taken);
        EXPECT_EQ(flag(c.latch), c.removed != 0);
        for (int n : c.held) {
            const bool gone = n == c.removed;
            EXPECT_EQ(slotOf(n) == 0, gone) << "item " << n;
            EXPECT_EQ(clip("storagedevice.obj" + std::to_string(n)).visible, !gone) << "item " << n;
        }
        // The gap closed: the bar holds one run of items from slot 1.
        const int held = static_cast<int>(c.held.size()) + 2 - (c.removed != 0 ? 1 : 0);
        for (int k = 1; k <= held + 1; ++k)
            EXPECT_EQ(room().inventory().slot(k).free, k <= held ? 1 : 0) << k;
    }
}

TEST_F(Level4BarTest, TheChestGoesWithTheSecondOfItsTwoThingsInEitherOrderAndShowsNoGhost) {
    playTo("chest");  // item 19 used in the chest's open panel
    const int before = interstitials();
    ASSERT_TRUE(tap("panelobj21.thing29"));
    EXPECT_GT(slotOf(21), 0) << "the number card is still inside";
    EXPECT_EQ(flag("ff7"), 0);
    ASSERT_TRUE(tap("panelobj21.thing22"));
    EXPECT_EQ(slotOf(21), 0);
    EXPECT_EQ(flag("ff7"), 1);
    closePanel("closeMc3");
    EXPECT_FALSE(clip("storagedevice.obj21").visible) << "no ghost of the chest in the bar";
    EXPECT_EQ(interstitials(), before);
    EXPECT_GT(slotOf(22), 0);
    EXPECT_GT(slotOf(29), 0);
}

TEST_F(Level4BarTest, TheSecondBatteryTakesItemTwoOutBeforeItJoinsItsStackInTheSlotThatClosedUp) {
    playTo("battery2");
    const int batteries = slotOf(14);
    ASSERT_GT(batteries, slotOf(2)) << "the battery box came first";
    ASSERT_TRUE(tap("bcover.thing15"));
    EXPECT_EQ(slotOf(2), 0);
    EXPECT_FALSE(clip("storagedevice.obj2").visible);
    EXPECT_EQ(slotOf(14), batteries - 1);
    EXPECT_EQ(slotsHolding(room(), 14), 1);
    const engine::Clip& item = clip("storagedevice.obj14");
    const engine::Clip& slot = *room().inventory().slotClip(batteries - 1);
    EXPECT_EQ(item.x, slot.x);
    EXPECT_EQ(item.y, slot.y);
    EXPECT_EQ(flag("bcout"), 2);
    EXPECT_EQ(flag("bcoutvar"), 1);
    EXPECT_EQ(flag("ff9"), 1);
}

TEST_F(Level4BarTest, WithAFullBarAThingStaysOnOffer) {
    startLevel();
    for (int n : kPlain)
        if (n != 28) room().takeItem(n);
    ASSERT_EQ(room().inventory().slot(30).free, 1);
    walk("bg1", {"hit9"});
    ASSERT_TRUE(tap("thing28"));
    EXPECT_TRUE(shown("thing28"));
    EXPECT_EQ(flag("th28"), 0);
    EXPECT_EQ(slotOf(28), 0);
}

}  // namespace
}  // namespace levels::level04::test
