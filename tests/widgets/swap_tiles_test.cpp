// Swap tiles: shuffled boards dealt from the injected random source, exchanges, gates, results; the
// pick glow of swappuz2; puzzlecarrow's fixed run of exchanges.
#include <string>
#include <vector>

#include "nature/random_number.h"
#include "shell/fakes/random.h"
#include "widget_fixture.h"

namespace widgets::test {
namespace {

// One row describes a board and what solving it does. The picture that tile k must show is
// target[k - 1], and a releasedItem of 0 means that no item leaves the bar.
struct SwapCase {
    const char* name;
    int level;
    const char* view;
    std::vector<int> target;
    std::vector<const char*> gates;
    const char* unlock;
    int releasedItem;
    const char* jump;     // null: stays
    const char* frameOf;  // null: none
    int frame;
};

const std::vector<SwapCase> kCases = {
    {"puzzleb1", 10, "s18", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"ph12"}, "openhouse", 0, "s4", nullptr, 0},
    {"puzzleb2", 10, "s19", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"ph13"}, "openred", 0, "s4", nullptr, 0},
    {"puzzledswap", 12, "w_puzzledswap", {2, 3, 1}, {"ph4"}, "opennature", 0, nullptr, "scinarry", 3},
    {"swappuz2",
     7,
     "zoom9",
     {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
     {"gap30", "gap31"},
     "open2",
     20,
     "zoom10",
     nullptr,
     0},
};
// GoogleTest finds this overload by its name and prints the board's name for a failing case
// instead of the struct's bytes.
void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwapBoards : public WidgetTest, public ::testing::WithParamInterface<SwapCase> {
  protected:
    std::string tile(int k) const { return std::string(GetParam().name) + ".s" + std::to_string(k); }
    // Exchanges tiles until every one shows its target.
    void sort() {
        // Works from the first tile up and looks for the wanted picture only among later tiles, so
        // a tile already settled isn't moved again. With target 2, 3, 1 and a deal of 1, 2, 3,
        // swapping tiles 1 and 2 gives 2, 1, 3, and swapping 2 and 3 gives 2, 3, 1. Each exchange
        // is two taps, so no pick is left pending.
        const auto& target = GetParam().target;
        for (int k = 1; k <= static_cast<int>(target.size()); ++k) {
            if (!room->find(tile(k)) || frame(tile(k)) == target[static_cast<std::size_t>(k - 1)]) continue;
            for (int j = k + 1; j <= static_cast<int>(target.size()); ++j)
                if (frame(tile(j)) == target[static_cast<std::size_t>(k - 1)]) {
                    tap(tile(k));
                    tap(tile(j));
                    break;
                }
        }
    }
};

TEST_P(SwapBoards, DealsFromTheRandomSourceAndOpensOnceSortedWithItsGates) {
    const SwapCase& c = GetParam();
    openLevel(c.level);
    if (c.releasedItem) giveItem(c.releasedItem);
    enter(c.view);
    advance(1);
    // The deal is the shuffle of the game's random source, here seeded.
    shell::fakes::SeededRandom same(1);
    // The expected deal is drawn from a second source with the same seed and range. It matches
    // only while the board's shuffle is the first draw from the fixture's own source.
    std::vector<int> deal = nature::randomNumber(same).generateRandom(1, static_cast<int>(c.target.size()));
    for (int k = 1; k <= static_cast<int>(deal.size()); ++k)
        EXPECT_EQ(frame(tile(k)), deal[static_cast<std::size_t>(k - 1)]);

    sort();
    tap(tile(1));
    tap(tile(1));  // the same tile twice: nothing changes
    EXPECT_EQ(adverts(), 0) << "sorted, but without the gates";
    for (const char* g : c.gates) setFlag(g);
    // Each press runs the test for a solved board, so gates set after the sorting take effect
    // without another exchange.
    tap(tile(2));  // a first press changes no picture, and the test now holds
    EXPECT_EQ(adverts(), 1);
    EXPECT_FALSE(clip(tile(1)).handCursor);
    // The tiles are unwired at once, but the flag, the item, the frame and the change of view come
    // 300 ms after the solving press.
    advance(299);
    EXPECT_FALSE(flag(c.unlock));
    advance(1);
    EXPECT_TRUE(flag(c.unlock));
    if (c.releasedItem) {
        EXPECT_FALSE(inBar(c.releasedItem));
    }
    if (c.frameOf) {
        EXPECT_EQ(frame(c.frameOf), c.frame);
    }
    EXPECT_EQ(room->currentView(), c.jump ? c.jump : c.view);
}

TEST_P(SwapBoards, LeavingBeforeTheResultsAppliesNone) {
    const SwapCase& c = GetParam();
    openLevel(c.level);
    for (const char* g : c.gates) setFlag(g);
    enter(c.view);
    advance(1);
    sort();
    // If the deal was already in order, sort() tapped nothing and this press is what solves the
    // board. Otherwise the last exchange solved it and the tile no longer answers, so one advert
    // is counted either way.
    tap(tile(1));
    ASSERT_EQ(adverts(), 1);
    // The view is left while the 300 ms delay is still running, and the pending results must go
    // with it.
    enter("bg1");
    advance(1000);
    EXPECT_FALSE(flag(c.unlock));
}

INSTANTIATE_TEST_SUITE_P(Members, SwapBoards, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SwapTiles : public WidgetTest {};

TEST_F(SwapTiles, TheSixteenTileBoardGlowsOnAPendingPick) {
    openLevel(7);
    enter("zoom9");
    advance(1);
    tap("swappuz2.s3");
    EXPECT_TRUE(clip("swappuz2.s3").glow.has_value());
    // Both pictures are noted before the second tap, which exchanges them and ends the pick's
    // glow.
    const int third = frame("swappuz2.s3"), fifth = frame("swappuz2.s5");
    tap("swappuz2.s5");
    EXPECT_FALSE(clip("swappuz2.s3").glow.has_value());
    EXPECT_EQ(frame("swappuz2.s3"), fifth);
    EXPECT_EQ(frame("swappuz2.s5"), third);
}

class ArrowBoard : public WidgetTest {
  protected:
    void exchange(int j, int k) {
        tap("puzzlecarrow.s" + std::to_string(j));
        tap("puzzlecarrow.s" + std::to_string(k));
    }
    std::vector<int> pictures() {
        std::vector<int> p;
        for (int k = 1; k <= 9; ++k) p.push_back(frame("puzzlecarrow.s" + std::to_string(k)));
        return p;
    }
    void show() {
        openLevel(11);
        enter("s25");
        advance(1);
    }
};

TEST_F(ArrowBoard, OpensAfterItsFourExchangesInTurn) {
    show();
    // This board isn't shuffled: tile k starts with picture k.
    EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    setFlag("use6");
    // The pairs are due in the order 1-2, 4-7, 3-6, 8-9. Either tile of a pair may be tapped
    // first, as 2-1 and 6-3 show here.
    exchange(2, 1);
    exchange(4, 7);
    exchange(6, 3);
    EXPECT_EQ(adverts(), 0);
    exchange(8, 9);
    EXPECT_EQ(adverts(), 1);
    advance(300);
    EXPECT_TRUE(flag("openarrows"));
    EXPECT_EQ(room->currentView(), "s15");
}

TEST_F(ArrowBoard, AnyOtherExchangePutsTheBoardBackToItsStart) {
    show();
    setFlag("use6");
    exchange(1, 2);
    // 3-6 is a right pair, but 4-7 is due, so the earlier exchange of 1 and 2 is undone too.
    exchange(3, 6);  // out of its turn
    EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    exchange(1, 2);
    // Two taps on one tile count as an exchange that isn't due, so they also reset the board.
    exchange(4, 4);  // the same tile twice
    EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ArrowBoard, FourExchangesWithoutTheGateWaitForTheNextFirstPress) {
    show();
    exchange(1, 2);
    exchange(4, 7);
    exchange(3, 6);
    exchange(8, 9);
    // From 1 to 9 in order, 1-2 gives 2, 1 at the front, 4-7 puts 7 in fourth place and 4 in
    // seventh, 3-6 puts 6 third and 3 sixth, and 8-9 ends the row with 9, 8.
    EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 6, 7, 5, 3, 4, 9, 8}));
    EXPECT_EQ(adverts(), 0);
    setFlag("use6");
    // Tile 5 belongs to none of the four pairs. A first press anywhere runs the test again, and
    // the gate now holds.
    tap("puzzlecarrow.s5");
    EXPECT_EQ(adverts(), 1);
}

// A seed whose first deal of 1 to 3 is already the board's target.
std::uint64_t seedDealing(std::vector<int> order) {
    // The search has no upper limit, so order must be a permutation of 1 to its size. For three
    // tiles there are only six orders, and a fitting seed turns up soon.
    for (std::uint64_t seed = 1;; ++seed) {
        shell::fakes::SeededRandom r(seed);
        if (nature::randomNumber(r).generateRandom(1, static_cast<int>(order.size())) == order) return seed;
    }
}

class SortedDeal : public WidgetTest {
  protected:
    // The seed has to reach the base constructor, because the random source is made there, before
    // a board can deal from it.
    SortedDeal() : WidgetTest(seedDealing({2, 3, 1})) {}
};

TEST_F(SortedDeal, ABoardDealtInOrderOpensOnItsFirstPress) {
    openLevel(12);
    setFlag("ph4");
    enter("w_puzzledswap");
    advance(1);
    // A single press with no exchange is enough, since the board is tested on a first press too.
    tap("puzzledswap.s1");
    EXPECT_EQ(adverts(), 1);
    advance(300);
    EXPECT_TRUE(flag("opennature"));
    EXPECT_EQ(room->currentView(), "w_puzzledswap") << "the board stays shown";
}

}  // namespace
}  // namespace widgets::test
