// Drag reorder: the strip is dealt from the random source, pieces move into the empty place as the
// floating copy passes over them, the release drops the carried picture, and the strip in order opens.
#include <string>
#include <vector>

#include "nature/random_number.h"
#include "shell/fakes/random.h"
#include "widget_fixture.h"

namespace widgets::test {
namespace {

class DragReorder : public WidgetTest {
  protected:
    explicit DragReorder(std::uint64_t seed = 1) : WidgetTest(seed) {}
    void show() {
        openLevel(5);
        enter("zoom20");
    }
    std::string piece(int k) const { return "tig.puzz.c" + std::to_string(k); }
    engine::Point centre(int k) { return clip(piece(k)).localToGlobal({0, 0}); }
    std::vector<int> pictures() {
        std::vector<int> p;
        for (int k = 1; k <= 5; ++k) p.push_back(frame(piece(k)));
        return p;
    }
    // Press on piece k, move straight onto piece j, release: the two exchange their pictures.
    void exchange(int k, int j) {
        runtime->pointerDown(centre(k));
        runtime->pointerMove(centre(j));
        runtime->pointerUp(centre(j));
    }
};

TEST_F(DragReorder, DealsFromTheRandomSourceAndOpensWhenDraggedIntoOrder) {
    show();
    shell::fakes::SeededRandom same(1);
    const std::vector<int> deal = nature::randomNumber(same).generateRandom(1, 5);
    EXPECT_EQ(pictures(), deal);
    for (int k = 1; k <= 5; ++k)
        for (int j = k + 1; j <= 5; ++j)
            if (frame(piece(j)) == k) exchange(j, k);
    EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(flag("open6")) << "set at the solve";
    EXPECT_EQ(adverts(), 1);
    EXPECT_FALSE(clip(piece(1)).handCursor);
    EXPECT_EQ(room->find("tig.puzz.addpuzzle"), nullptr);
    advance(299);
    EXPECT_EQ(room->currentView(), "zoom20");
    advance(1);
    EXPECT_EQ(room->currentView(), "zoom19");
}

TEST_F(DragReorder, ThePiecesTheCopyPassesMoveOnePlaceTowardsWhereTheDragBegan) {
    show();
    const std::vector<int> before = pictures();
    runtime->pointerDown(centre(1));
    EXPECT_EQ(frame(piece(1)), 6) << "its place is empty";
    EXPECT_EQ(frame("tig.puzz.addpuzzle"), before[0]);
    for (int j = 2; j <= 4; ++j) runtime->pointerMove(centre(j));
    runtime->pointerUp(centre(4));
    EXPECT_EQ(pictures(), (std::vector<int>{before[1], before[2], before[3], before[0], before[4]}));
}

TEST_F(DragReorder, APressAndReleaseWithoutMovingChangesNothing) {
    show();
    const std::vector<int> before = pictures();
    runtime->pointerDown(centre(3));
    runtime->pointerUp(centre(3));
    EXPECT_EQ(pictures(), before);
}

TEST_F(DragReorder, OverTwoPiecesTheLowerMovesAndOverTheEmptyPlaceNothingMoves) {
    show();
    const std::vector<int> before = pictures();
    engine::Point between{(centre(2).x + centre(3).x) / 2, centre(2).y};
    runtime->pointerDown(centre(5));
    runtime->pointerMove(between);
    EXPECT_EQ(frame(piece(2)), 6) << "over pieces 2 and 3: piece 2 moves";
    EXPECT_EQ(frame(piece(5)), before[1]);
    // Now over the empty place and piece 3: nothing moves, however often the pointer moves.
    for (int i = 0; i < 3; ++i) runtime->pointerMove({between.x + i, between.y});
    EXPECT_EQ(frame(piece(2)), 6);
    EXPECT_EQ(frame(piece(3)), before[2]);
    runtime->pointerUp({between.x, between.y + 400});  // released far outside the strip
    EXPECT_EQ(frame(piece(2)), before[4]);
}

TEST_F(DragReorder, ASecondPressDuringADragIsIgnoredAndLeavingEndsTheDrag) {
    show();
    const engine::Point third = centre(3);
    runtime->pointerDown(centre(1));
    runtime->pointerDown(centre(2));  // a second finger
    EXPECT_NE(frame(piece(2)), 6);
    enter("bg1");
    runtime->pointerMove(third);
    runtime->pointerUp(third);
    enter("zoom20");
    EXPECT_EQ(room->find("tig.puzz.addpuzzle"), nullptr);
}

// A seed whose first deal of 1 to 5 is already in order.
std::uint64_t orderedSeed() {
    for (std::uint64_t seed = 1;; ++seed) {
        shell::fakes::SeededRandom r(seed);
        if (nature::randomNumber(r).generateRandom(1, 5) == std::vector<int>{1, 2, 3, 4, 5}) return seed;
    }
}

class OrderedDeal : public DragReorder {
  protected:
    OrderedDeal() : DragReorder(orderedSeed()) {}
};

TEST_F(OrderedDeal, AStripDealtInOrderOpensOnTheFirstPressAndRelease) {
    show();
    runtime->pointerDown(centre(2));
    runtime->pointerUp(centre(2));
    EXPECT_TRUE(flag("open6"));
}

}  // namespace
}  // namespace widgets::test
