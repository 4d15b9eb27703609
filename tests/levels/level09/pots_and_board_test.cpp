// The pots of "s18", planted in any order, and the tile board of "s4", with its gate, its count of the
// current visit and the item it takes out of the bar once.
#include <gtest/gtest.h>

#include "tests/levels/level09/level9_fixture.h"

namespace levels::level09::test {
namespace {

// One use of an item on a pot. A vector of these is played from front to back, so its order is the
// order of planting.
struct Planting {
    int item;
    const char* target;
};

// The parameter is one whole order of planting. The plain TEST_F below shares the fixture for
// toThePots() only and must not call GetParam(), since no parameter is set for it.
class Level9PotsTest : public Level9Test, public ::testing::WithParamInterface<std::vector<Planting>> {
  protected:
    // The watering can and the three plants in the bar, standing before the pots.
    void toThePots() {
        ASSERT_NO_FATAL_FAILURE(startLevel());
        // Item 7 goes in along with the three plants because the rules of the pots wait for its
        // flag "t7"; without it each plant would drop back into the bar.
        for (int n : {7, 8, 17, 18}) room().takeItem(n);
        ASSERT_NO_FATAL_FAILURE(visit("s18"));
    }
};

TEST_P(Level9PotsTest, TheThirdPlantingLetsTheCanGoAndTheAdvertComeOnce) {
    ASSERT_NO_FATAL_FAILURE(toThePots());
    // Counted after the visit, so an advert shown on the way in cannot enter the sums below.
    const int ads = interstitials();
    const std::vector<Planting>& order = GetParam();
    for (std::size_t k = 0; k < order.size(); ++k) {
        ASSERT_NO_FATAL_FAILURE(use(order[k].item, order[k].target));
        EXPECT_FALSE(inBar(order[k].item));
        // With three plantings k runs 0, 1, 2, so this holds at k = 2 only. Until then the can
        // stays, no advert comes and "poms_mc" rests on frame 1.
        const bool third = k + 1 == order.size();
        EXPECT_EQ(inBar(7), !third) << "after planting " << k + 1;
        EXPECT_EQ(clip(icon(7)).visible, !third);
        EXPECT_EQ(interstitials(), ads + (third ? 1 : 0));
        EXPECT_EQ(frame("poms_mc"), third ? 2 : 1);
    }
    // Time counts from the third planting: nothing at 599 ms, the flag at 600 ms.
    advance(599);
    EXPECT_EQ(flag("fin"), 0);
    advance(1);
    EXPECT_EQ(flag("fin"), 1);
    take("poms_mc.sobj19_mc");
    EXPECT_TRUE(inBar(19));
    // The bloom and the taking of item 19 add no advert to the one of the third planting.
    EXPECT_EQ(interstitials(), ads + 1);
}

// Each of the three plants comes last in one of the orders, so the ending cannot hang on a
// particular item or pot.
INSTANTIATE_TEST_SUITE_P(
    Orders, Level9PotsTest,
    ::testing::Values(std::vector<Planting>{{8, "hitobj6"}, {17, "hitobj8"}, {18, "hitobj7"}},
                      std::vector<Planting>{{18, "hitobj7"}, {8, "hitobj6"}, {17, "hitobj8"}},
                      std::vector<Planting>{{17, "hitobj8"}, {18, "hitobj7"}, {8, "hitobj6"}}),
    [](const auto& info) {
        // The first item finds the name empty and gets "Item", the later ones "Then", as in
        // "Item8Then17Then18".
        std::string name;
        for (const Planting& p : info.param)
            name += (name.empty() ? "Item" : "Then") + std::to_string(p.item);
        return name;
    });

// The plants are used up once planted, so a visit cut short must not lose them: the pots have to
// come back planted and play to the bloom without another use.
TEST_F(Level9PotsTest, PotsLeftBeforeTheyBloomedPlayOnAtTheNextVisit) {
    ASSERT_NO_FATAL_FAILURE(toThePots());
    ASSERT_NO_FATAL_FAILURE(use(8, "hitobj6"));
    ASSERT_NO_FATAL_FAILURE(use(17, "hitobj8"));
    ASSERT_NO_FATAL_FAILURE(use(18, "hitobj7"));
    // Taken after the third planting, so its advert is already in the count and the later bloom
    // must leave the number as it is.
    const int ads = interstitials();
    advance(100);
    ASSERT_NO_FATAL_FAILURE(visit("s1"));
    // 100 + 1000 ms is well past the 600 ms of the bloom, so a step that outlived the view would
    // have set "fin" by now.
    advance(1000);
    EXPECT_EQ(flag("fin"), 0) << "the pots' steps went with the view";
    EXPECT_EQ(frame("poms_mc.poms1_mc.pom1_mc"), 2) << "the room shows the three planted";
    ASSERT_NO_FATAL_FAILURE(visit("s18"));
    for (const char* pot : {"pom1_mc", "pom2_mc", "pom3_mc"})
        EXPECT_EQ(frame(std::string("poms_mc.poms1_mc.") + pot), 2) << pot;
    for (const char* target : {"hitobj6", "hitobj7", "hitobj8"}) EXPECT_FALSE(shown(target)) << target;
    EXPECT_EQ(frame("poms_mc"), 2);
    // The bloom gets its full 600 ms again from this visit; the 100 ms already seen are not needed
    // to reach it.
    advance(600);
    EXPECT_EQ(flag("fin"), 1);
    EXPECT_EQ(interstitials(), ads) << "no second advert";
    ASSERT_NO_FATAL_FAILURE(visit("s1"));
    EXPECT_EQ(frame("poms_mc"), 4);
    ASSERT_NO_FATAL_FAILURE(visit("s18"));
    EXPECT_EQ(frame("poms_mc"), 4) << "bloomed, not played again";
    EXPECT_TRUE(shown("poms_mc.sobj19_mc"));
}

class Level9BoardTest : public Level9Test {
  protected:
    static constexpr const char* kBoard = "mi_mc.mi1_mc";
    std::string tile(int k) { return std::string(kBoard) + ".l" + std::to_string(k); }
    // Stops at the first tile that takes no press and names it, since a lost press would make a
    // later count misleading.
    void tapTiles(std::initializer_list<int> tiles) {
        for (int k : tiles) ASSERT_TRUE(tap(tile(k))) << "tile " << k;
    }
    // The note in the bar between items 1 and 4, its panel opened once (or not).
    void toTheBoard(bool noteRead) {
        ASSERT_NO_FATAL_FAILURE(startLevel());
        for (int n : {1, 2, 4}) room().takeItem(n);
        if (noteRead) {
            ASSERT_NO_FATAL_FAILURE(openPanel(2));
            ASSERT_NO_FATAL_FAILURE(closePanel("pan4_mc.close4_mc"));
        }
        ASSERT_NO_FATAL_FAILURE(visit("s4"));
    }
};

TEST_F(Level9BoardTest, NothingCountsBeforeTheNotesPanelWasOpened) {
    ASSERT_NO_FATAL_FAILURE(toTheBoard(false));
    // These are the six tiles that open the board once the note was read, so the closed panel is
    // the one thing that holds them back.
    tapTiles({2, 5, 7, 8, 11, 13});
    for (int k : {2, 5, 7, 8, 11, 13}) EXPECT_EQ(frame(tile(k)), 1) << "tile " << k;
    EXPECT_EQ(frame(kBoard), 1);
    EXPECT_TRUE(inBar(2));
}

TEST_F(Level9BoardTest, TheSixTilesInAnyOrderOpenItOnceEachCounted) {
    ASSERT_NO_FATAL_FAILURE(toTheBoard(true));
    // Four right tiles are found here: 13, 2, 11 and 7. Were each press counted, 13 and the five
    // presses on 2 would make six and open the board too soon.
    tapTiles({13, 1, 2, 2, 2, 2, 2, 3, 11, 7});
    EXPECT_EQ(frame(tile(1)), 1) << "a wrong tile stays plain";
    EXPECT_EQ(frame(tile(13)), 2);
    tapTiles({5});
    EXPECT_EQ(frame(kBoard), 1) << "five found: tile 2 counted once";
    EXPECT_TRUE(inBar(2));
    tapTiles({8});
    EXPECT_FALSE(inBar(2));
    // Items 1, 2 and 4 stood in slots 1, 2 and 3; with the note gone item 4 moves from 3 to 2.
    EXPECT_EQ(room().inventory().slotOf(4), 2) << "the gap closes";
    EXPECT_EQ(frame(kBoard), 2);
    advance(300);
    EXPECT_EQ(flag("mirror"), 1);
    EXPECT_EQ(frame(kBoard), 3);
    take(std::string(kBoard) + ".sobj3_mc");
    EXPECT_TRUE(inBar(3));
}

TEST_F(Level9BoardTest, EveryVisitCountsFromNothing) {
    ASSERT_NO_FATAL_FAILURE(toTheBoard(true));
    tapTiles({2, 5, 7});
    ASSERT_NO_FATAL_FAILURE(visit("s4"));
    for (int k : {2, 5, 7}) EXPECT_EQ(frame(tile(k)), 1) << "tile " << k;
    // Three tiles before the new visit and three after it would make six if the count were kept.
    // The board opens only when 2, 5 and 7 are pressed again in the same visit.
    tapTiles({8, 11, 13});
    EXPECT_EQ(frame(kBoard), 1);
    tapTiles({2, 5, 7});
    EXPECT_EQ(frame(kBoard), 2);
}

// The note goes at the sixth tile, but "mirror" is set only when the board has opened. Leaving in
// between therefore brings back an unsolved board with no note in the bar, and it must still be
// solvable.
TEST_F(Level9BoardTest, ABoardLeftWhileItOpensIsSolvedAgainAndTheNoteLeavesOnce) {
    ASSERT_NO_FATAL_FAILURE(toTheBoard(true));
    tapTiles({2, 5, 7, 8, 11, 13});
    ASSERT_FALSE(inBar(2));
    ASSERT_NO_FATAL_FAILURE(visit("s4"));  // back and in again before the board opened
    EXPECT_EQ(flag("mirror"), 0);
    EXPECT_EQ(frame(kBoard), 1);
    tapTiles({2, 5, 7, 8, 11, 13});
    // Item 4 now stands in slot 2, where the note was, so taking out a second item there would hit
    // it. Slots and icon are both checked for that.
    EXPECT_EQ(room().inventory().slotOf(1), 1);
    EXPECT_EQ(room().inventory().slotOf(4), 2) << "the second solve moves nothing";
    EXPECT_TRUE(clip(icon(4)).visible);
    advance(300);
    EXPECT_EQ(flag("mirror"), 1);
}

}  // namespace
}  // namespace levels::level09::test
