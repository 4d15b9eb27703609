// Level 11's inspection panels opened and closed again and again: the boxes of items 1 and 13 that turn
// back until their lock is open, a container that leaves the bar once, and the items 7 and 12 whose lock
// takes them out while their panel is open.
#include <gtest/gtest.h>

#include "tests/levels/level11/level11_fixture.h"

namespace levels::level11::test {
namespace {

using Level11PanelsTest = Level11Test;

TEST_F(Level11PanelsTest, ABoxClosedBeforeItsLockIsOpenTurnsBackAndItsLockStartsAfresh) {
    struct Case {
        int item, panel;
        std::vector<const char*> gate;
        std::string box, lid, lock;
        std::vector<int> code;
        std::string content;
        int contentItem;
    };
    const Case cases[] = {
        {1, 1, {"ph1"}, "panel1_mc.boxx", "boxx1", "puzzlec1", kColourCode, "object2", 2},
        {13, 8, {"ph11", "ph12"}, "panel8_mc.bulbbox", "bulbbox", "puzzlec4", kBulbCode, "object14", 14},
    };
    for (const Case& c : cases) {
        bootGame();
        startLevel();
        for (const char* g : c.gate) room().setFlag(g);
        room().takeItem(c.item);
        for (int round = 0; round < 2; ++round) {
            ASSERT_NO_FATAL_FAILURE(openPanel(c.item));
            ASSERT_TRUE(tap(c.box + "." + c.lid));
            EXPECT_EQ(frame(c.box), 2);
            advance(300);
            EXPECT_EQ(frame(c.box + "." + c.lock + ".z1"), 1) << "item " << c.item << ", round " << round;
            ASSERT_TRUE(tap(c.box + "." + c.lock + ".z1"));
            ASSERT_NO_FATAL_FAILURE(closePanel(c.panel));
            EXPECT_EQ(frame(c.box), 1) << "item " << c.item << ", round " << round;
            EXPECT_EQ(frame(item(c.item)), 1);
            EXPECT_TRUE(shown(item(c.item)));
        }
        // Solved and closed before the content is taken: the box stays open, the icon shows it open.
        ASSERT_NO_FATAL_FAILURE(openPanel(c.item));
        ASSERT_TRUE(tap(c.box + "." + c.lid));
        ASSERT_NO_FATAL_FAILURE(solveLock(c.box + "." + c.lock, c.code));
        EXPECT_EQ(frame(c.box), 3);
        ASSERT_NO_FATAL_FAILURE(closePanel(c.panel));
        EXPECT_EQ(frame(c.box), 3) << "item " << c.item;
        EXPECT_EQ(frame(item(c.item)), 2);
        EXPECT_TRUE(shown(item(c.item)));
        ASSERT_NO_FATAL_FAILURE(openPanel(c.item));
        ASSERT_TRUE(tap(c.box + "." + c.content));
        ASSERT_NO_FATAL_FAILURE(closePanel(c.panel));
        EXPECT_FALSE(inBar(c.item)) << "item " << c.item;
        EXPECT_FALSE(shown(item(c.item)));
        EXPECT_EQ(room().inventory().slotOf(c.contentItem), 1);
    }
}

// Every opening wires the close button again; each close still runs its steps once: the container leaves
// once, and the items beside it keep their slots.
TEST_F(Level11PanelsTest, AContainerOpenedAndClosedAgainLeavesTheBarOnce) {
    startLevel();
    room().takeItem(3);
    room().takeItem(5);
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(openPanel(5));
        ASSERT_NO_FATAL_FAILURE(closePanel(2));
        EXPECT_TRUE(shown(item(5))) << "round " << round;
        EXPECT_EQ(room().inventory().slotOf(5), 2);
    }
    ASSERT_NO_FATAL_FAILURE(openPanel(5));
    ASSERT_TRUE(tap("panel2_mc.shell.object6"));
    ASSERT_NO_FATAL_FAILURE(closePanel(2));
    EXPECT_FALSE(inBar(5));
    EXPECT_FALSE(shown(item(5)));
    EXPECT_EQ(room().inventory().slotOf(3), 1);
    EXPECT_EQ(room().inventory().slotOf(6), 2);
    EXPECT_TRUE(shown(item(6)));
    // Item 6's own panel, opened and closed, changes nothing of the others.
    ASSERT_NO_FATAL_FAILURE(openPanel(6));
    ASSERT_NO_FATAL_FAILURE(closePanel(3));
    EXPECT_EQ(room().inventory().slotOf(3), 1);
    EXPECT_EQ(room().inventory().slotOf(6), 2);
    EXPECT_FALSE(inBar(5));
}

TEST_F(Level11PanelsTest, AClueItemComesBackAfterEveryCloseWithItsClueShown) {
    startLevel();
    room().takeItem(7);
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(openPanel(7));
        if (round == 1) {
            ASSERT_TRUE(tap("panel4_mc.note4.clues"));
        }
        ASSERT_NO_FATAL_FAILURE(closePanel(4));
        EXPECT_TRUE(shown(item(7))) << "round " << round;
        EXPECT_EQ(frame(item(7)), round == 0 ? 1 : 2);
        EXPECT_EQ(room().inventory().slotOf(7), 1);
    }
}

// The lock's hook takes the item out 300 ms after the solve, while the bar is live: its panel, opened in
// between, must not show it again over the slot that the next pick-up takes.
TEST_F(Level11PanelsTest, AnItemTakenOutWhileItsPanelIsOpenStaysOut) {
    struct Case {
        int item, panel;
        const char* gate;
        std::vector<const char*> road;
        const char* lock;
        std::vector<int> code;
    };
    const Case cases[] = {
        {7, 4, "ph4", {"s8", "s9"}, "puzzlec2", kRodCode},
        {12, 7, "ph9", {"s1", "s12", "s13"}, "puzzlec3", kLetterCode},
    };
    for (const Case& c : cases) {
        bootGame();
        startLevel();
        room().takeItem(3);
        room().takeItem(c.item);
        room().setFlag(c.gate);
        for (const char* label : c.road) room().gotoView(label);
        ASSERT_NO_FATAL_FAILURE(turnDials(c.lock, c.code));
        ASSERT_NO_FATAL_FAILURE(openPanel(c.item));
        ASSERT_FALSE(inBar(c.item)) << "the hook has run";
        ASSERT_NO_FATAL_FAILURE(closePanel(c.panel));
        EXPECT_FALSE(shown(item(c.item))) << "item " << c.item;
        room().takeItem(10);
        EXPECT_EQ(room().inventory().slotOf(10), 2);
        EXPECT_TRUE(shown(item(10)));
        EXPECT_FALSE(shown(item(c.item))) << "item " << c.item;
    }
}

}  // namespace
}  // namespace levels::level11::test
