// Level 3's use rules and clue sets: a press that fits no rule, the glows after a rule, each piece on its
// own place only, and the completion checks of the symbols, the board and the paper frame, which hold
// when the player leaves their view (or the level) within their 100 ms.
#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

class Level3RulesTest : public Level3Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startLevel()); }
    void giveAll(int first, int last) {
        for (int n = first; n <= last; ++n) give(n);
    }
};

TEST_F(Level3RulesTest, APieceGoesOnlyOnItsOwnPlaceAndAMissChangesNothing) {
    struct Case {
        int item;
        const char* view;
        const char* target;
    };
    for (const Case c :
         {Case{2, "zpg9", "symobj.symbolobj1"}, Case{8, "zpg1", "B.object1"},
          Case{14, "zpg14", "paperframe.paper13"}, Case{5, "zpg29", "mi_mc"}, Case{11, "zpg22", "Box"}}) {
        SCOPED_TRACE(std::string(c.view) + " " + c.target + " with item " + std::to_string(c.item));
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        give(c.item);
        enter(c.view);
        const int frameBefore = frame(c.target);
        use(c.item, c.target);
        EXPECT_EQ(frame(c.target), frameBefore);
        EXPECT_TRUE(room().inventory().slotOf(c.item)) << "the item stays in the bar";
        EXPECT_EQ(room().heldItem(), c.item) << "and stays selected";
        EXPECT_TRUE(itemGlows(c.item));
        EXPECT_TRUE(slotGlows(1));
    }
}

TEST_F(Level3RulesTest, OnlyTheSymbolRulesClearTheGlowsAsTheyFire) {
    struct Case {
        int item;
        const char* view;
        const char* target;
        bool glowsAfter;
    };
    for (const Case c : {Case{1, "zpg9", "symobj.symbolobj1", false}, Case{7, "zpg1", "B.object1", true},
                         Case{13, "zpg14", "paperframe.paper13", true}, Case{5, "zpg31", "Dost", true}}) {
        SCOPED_TRACE(c.target);
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        give(c.item);
        give(c.item + 1);
        enter(c.view);
        use(c.item, c.target);
        EXPECT_FALSE(room().inventory().slotOf(c.item)) << "used up";
        EXPECT_EQ(slotGlows(1), c.glowsAfter) << "the slot it left";
        EXPECT_EQ(itemGlows(c.item), c.glowsAfter);
    }
}

TEST_F(Level3RulesTest, TheFourthSymbolOpensTheDrawerAndMovesTheRoomThere100msLater) {
    giveAll(1, 4);
    enter("zpg9");
    const int ads = interstitials();
    for (int k : {3, 1, 2}) use(k, "symobj.symbolobj" + std::to_string(k));
    advance(200);
    EXPECT_EQ(flag("d5"), 0);
    EXPECT_EQ(view(), "zpg9");
    use(4, "symobj.symbolobj4");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frame("symobj.symbolobj" + std::to_string(k)), 2);
    advance(99);
    EXPECT_EQ(view(), "zpg9");
    advance(1);
    EXPECT_EQ(flag("d5"), 1);
    EXPECT_EQ(view(), "zpg8");
    EXPECT_EQ(interstitials(), ads + 1);
    EXPECT_EQ(frame("drawobj"), 2);
    EXPECT_FALSE(shown("zoomhit1"));
    EXPECT_TRUE(shown("drawobj.thinks14"));
}

struct ClueSet {
    const char* name;
    int first, last;  // its items
    const char* view;
    std::vector<std::string> targets;
    const char* done;  // the completion flag
    const char* prop;  // shown finished once complete
    int finished;
};

std::vector<ClueSet> clueSets() {
    return {{"the board", 7, 10, "zpg1", {"B.object1", "B.object2", "B.object3", "B.object4"}, "d11", "B", 2},
            {"the paper frame",
             13,
             21,
             "zpg14",
             {"paperframe.paper13", "paperframe.paper14", "paperframe.paper15", "paperframe.paper16",
              "paperframe.paper17", "paperframe.paper18", "paperframe.paper19", "paperframe.paper20",
              "paperframe.paper21"},
             "dd35",
             "paperframe",
             10}};
}

TEST_F(Level3RulesTest, TheBoardAndThePaperFrameCompleteWhereTheyStandOnce) {
    for (const ClueSet& set : clueSets()) {
        SCOPED_TRACE(set.name);
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        giveAll(set.first, set.last);
        enter(set.view);
        const int ads = interstitials();
        // All but the last placed, and the last two within one check's 100 ms.
        for (std::size_t k = 0; k + 1 < set.targets.size(); ++k) {
            use(set.first + static_cast<int>(k), set.targets[k]);
            if (k + 2 < set.targets.size()) advance(100);
        }
        EXPECT_EQ(flag(set.done), 0);
        EXPECT_EQ(frame(set.prop), 1) << "the last but one changes only its own piece";
        use(set.last, set.targets.back());
        advance(100);
        EXPECT_EQ(flag(set.done), 1);
        EXPECT_EQ(view(), set.view) << "the room stays";
        EXPECT_EQ(frame(set.prop), set.finished);
        advance(200);
        EXPECT_EQ(interstitials(), ads + 1) << "the advert once";
    }
}

TEST_F(Level3RulesTest, ThePaperSpotsAreFaintUntilTheirPieceIsPlaced) {
    giveAll(13, 14);
    enter("zpg14");
    use(14, "paperframe.paper14");
    EXPECT_EQ(clip("paperframe.paper14").alpha, 1);
    EXPECT_LT(clip("paperframe.paper13").alpha, 1);
    room().goBack();
    enter("zpg14");
    EXPECT_EQ(clip("paperframe.paper14").alpha, 1) << "restored from its flag";
    EXPECT_LT(clip("paperframe.paper13").alpha, 1);
}

// The checks belong to the room and read the flags: a player who leaves the view within 100 ms still
// completes the set, and its view shows it finished on the next visit.
TEST_F(Level3RulesTest, LeavingWithinTheChecks100msStillCompletesEachSet) {
    struct Case {
        const char* name;
        int first, last;
        const char* view;
        const char* prefix;  // target = prefix + number
        int firstTarget;
        const char* done;
        const char* prop;
        int finished;
    };
    for (const Case c : {Case{"symbols", 1, 4, "zpg9", "symobj.symbolobj", 1, "d5", "drawobj", 2},
                         Case{"board", 7, 10, "zpg1", "B.object", 1, "d11", "B", 2},
                         Case{"papers", 13, 21, "zpg14", "paperframe.paper", 13, "dd35", "paperframe", 10}}) {
        SCOPED_TRACE(c.name);
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        giveAll(c.first, c.last);
        enter(c.view);
        for (int n = c.first; n <= c.last; ++n)
            use(n, c.prefix + std::to_string(c.firstTarget + n - c.first));
        const int ads = interstitials();
        enter("zpg20");
        advance(100);
        EXPECT_EQ(flag(c.done), 1);
        EXPECT_EQ(view(), "zpg20") << "no jump from another view";
        EXPECT_EQ(interstitials(), ads + 1);
        enter(std::string(c.view) == "zpg9" ? "zpg8" : c.view);
        EXPECT_EQ(frame(c.prop), c.finished);
    }
}

// The root leaves its level host (as the options panel's level select does) within a check's 100 ms.
TEST_F(Level3RulesTest, AChecksTimerDiesWithTheRoom) {
    giveAll(1, 4);
    enter("zpg9");
    for (int k = 1; k <= 4; ++k) use(k, "symobj.symbolobj" + std::to_string(k));
    advance(50);
    const int ads = interstitials();
    root->jumpTo("levelpage");
    advance(500);
    EXPECT_EQ(interstitials(), ads);
    EXPECT_EQ(root->currentLabel(), "levelpage");
}

}  // namespace
}  // namespace levels::level03::test
