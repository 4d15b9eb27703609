// Level 6's use rules: each item on its own target only, the bee's pieces made opaque, the board behind
// its picture, the targets that hide, and the completion checks that act 300 ms after a use wherever the
// player is, twice when two uses come close together.
#include "levels/level06/pieces.h"
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

class Level6UseRulesTest : public Level6Test {
  protected:
    double alpha(const std::string& path) { return clip(path).alpha; }
};

struct BeeUse {
    int item;
    int target;
};
constexpr BeeUse kBeeUses[] = {{6, 1}, {8, 2}, {7, 3}, {5, 4}};

TEST_F(Level6UseRulesTest, EachBeeUseMakesItsPieceOpaqueInBothViews) {
    playTo("# Eight items");
    for (const BeeUse& u : kBeeUses) {
        visit("zoom13");
        use(u.item, "hitstobj" + std::to_string(u.target));
        EXPECT_EQ(flag("use" + std::to_string(u.target)), 1);
        EXPECT_FALSE(shown("hitstobj" + std::to_string(u.target)));
        EXPECT_EQ(frame("bee"), 2);
        EXPECT_FALSE(room().inventory().slotOf(u.item));
        for (const BeeUse& v : kBeeUses) {
            const std::string piece = "bee.s" + std::to_string(v.target);
            EXPECT_EQ(alpha(piece), v.target <= u.target ? 1.0 : 0.25) << piece << " after use " << u.target;
        }
        if (u.target == 4) break;
        // Back in the two views later: the pieces used so far, at alpha 1, and the rest faint.
        visit("zoom13");
        visit("zoom14");
        EXPECT_EQ(frame("fly"), 2);
        for (const BeeUse& v : kBeeUses) {
            EXPECT_EQ(alpha("fly.s" + std::to_string(v.target)), v.target <= u.target ? 1.0 : 0.25);
            EXPECT_EQ(shown("hitstobj" + std::to_string(v.target)), false);
        }
        visit("zoom13");
        for (const BeeUse& v : kBeeUses) {
            EXPECT_EQ(alpha("bee.s" + std::to_string(v.target)), v.target <= u.target ? 1.0 : 0.25);
            EXPECT_EQ(shown("hitstobj" + std::to_string(v.target)), v.target > u.target);
        }
    }
    advance(300);
    EXPECT_EQ(view(), "zoom14");
    EXPECT_EQ(frame("fly"), 3);
    EXPECT_FALSE(shown("ccc3"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(alpha("fly.s" + std::to_string(k)), 1.0);
}

TEST_F(Level6UseRulesTest, AWrongItemIsRefusedAndKept) {
    playTo("# Eight items");
    visit("zoom13");
    use(8, "hitstobj1");  // the right wing on the head's place
    EXPECT_EQ(flag("use1"), 0);
    EXPECT_EQ(room().heldItem(), 0) << "the selection is dropped all the same";
    EXPECT_TRUE(room().inventory().slotOf(8));
    EXPECT_TRUE(shown("hitstobj1"));
    EXPECT_FALSE(clip(item(8)).glow);
    // A press with nothing held changes nothing.
    ASSERT_TRUE(tap("hitstobj1"));
    EXPECT_EQ(flag("use1"), 0);
}

TEST_F(Level6UseRulesTest, TheBoxKeepsAUsedPlaceWhichTakesNothingMore) {
    playTo("# The puzzle box");
    visit("bg1");
    openPanel(1);
    ASSERT_TRUE(tap("panel1.obj1.yt"));
    use(2, "panel1.obj1.hitstobj5");
    EXPECT_TRUE(shown("panel1.obj1.hitstobj5"));
    use(9, "panel1.obj1.hitstobj5");
    EXPECT_EQ(flag("use6"), 0);
    EXPECT_TRUE(room().inventory().slotOf(9));
    EXPECT_EQ(room().heldItem(), 0);
}

TEST_F(Level6UseRulesTest, ABoardPieceWaitsForThePictureAndFitsOnlyItsOwnPlace) {
    playTo("# The finished picture");
    visit("zoom32");
    use(34, "hitstobj12");  // its own place, but the picture is unseen
    EXPECT_EQ(flag("use12"), 0);
    EXPECT_TRUE(room().inventory().slotOf(34));
    EXPECT_TRUE(shown("hitstobj12"));
    EXPECT_EQ(frame("s1"), 1);
    visit("zoom20");
    EXPECT_EQ(flag("gap78"), 1);
    visit("zoom32");
    use(34, "hitstobj13");  // place 2's target
    EXPECT_EQ(flag("use13"), 0);
    EXPECT_TRUE(room().inventory().slotOf(34));
    use(34, "hitstobj12");
    EXPECT_EQ(flag("use12"), 1);
    EXPECT_FALSE(room().inventory().slotOf(34));
    EXPECT_FALSE(shown("hitstobj12"));
    EXPECT_EQ(frame("s1"), 2);
    visit("zoom33");
    EXPECT_EQ(frame("butter.s1"), 2);
    EXPECT_EQ(frame("butter.s2"), 1);
    EXPECT_TRUE(shown("ee"));
}

TEST_F(Level6UseRulesTest, EveryBoardPieceHasOnePlace) {
    playTo("# mark: the finished picture seen");
    visit("zoom32");
    fillBoard();
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(flag("use" + std::to_string(kFirstBoardTarget - 1 + k)), 1) << k;
    advance(300);
    EXPECT_EQ(view(), "zoom33");
    EXPECT_EQ(frame("butter"), 2);
    EXPECT_FALSE(shown("ee"));
    // The board's own view leads straight on to the picture.
    visit("zoom14");
    room().gotoView("zoom32");
    EXPECT_EQ(view(), "zoom33");
}

// The completion checks read the flags 300 ms after each use, wherever the player has gone meanwhile.
TEST_F(Level6UseRulesTest, TheBeesCheckMovesTheRoomFromAnotherView) {
    playTo("# Eight items");
    visit("zoom13");
    for (const BeeUse& u : kBeeUses) use(u.item, "hitstobj" + std::to_string(u.target));
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1");
    advance(300);
    EXPECT_EQ(view(), "zoom14");
}

TEST_F(Level6UseRulesTest, TheBoardsCheckMovesTheRoomFromAnotherView) {
    playTo("# mark: the finished picture seen");
    visit("zoom32");
    fillBoard();
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_TRUE(tap("hit12"));
    EXPECT_EQ(view(), "zoom14");
    advance(300);
    EXPECT_EQ(view(), "zoom33");
}

// The close itself passes frame 4, which moves the box on once all four are in; the check, due later,
// finds it there.
TEST_F(Level6UseRulesTest, TheBoxMovesOnWhileItsPanelIsClosed) {
    playTo("# The puzzle box");
    visit("bg1");
    openPanel(1);
    ASSERT_TRUE(tap("panel1.obj1.yt"));
    use(2, "panel1.obj1.hitstobj5");
    use(9, "panel1.obj1.hitstobj6");
    use(3, "panel1.obj1.hitstobj7");
    use(4, "panel1.obj1.hitstobj8");
    ASSERT_TRUE(tap("panel1.close1"));
    advance(300);
    EXPECT_FALSE(room().panelOpen());
    EXPECT_EQ(frame("panel1.obj1"), 2);
    EXPECT_EQ(frame(item(1)), 2);
    openPanel(1);
    EXPECT_EQ(frame("panel1.obj1"), 2);
    EXPECT_TRUE(shown("panel1.obj1.mk"));
}

TEST_F(Level6UseRulesTest, TwoUsesWithin300msEachActOnTheCompleteState) {
    playTo("# Eight items");
    visit("zoom13");
    use(6, "hitstobj1");
    use(8, "hitstobj2");
    use(7, "hitstobj3");
    advance(200);
    use(5, "hitstobj4");  // the third use's check is due in 100 ms, the fourth's in 300
    advance(100);
    EXPECT_EQ(view(), "zoom14") << "the third use's check finds all four";
    visit("bg1");
    advance(200);
    EXPECT_EQ(view(), "zoom14") << "the fourth use's check moves the room again";
    EXPECT_EQ(frame("fly"), 3);
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1");
}

}  // namespace
}  // namespace levels::level06::test
