// The toy shelf: one frame per set of toys gone, the toys still standing react, the space behind them
// leads closer, and the drawers and holes show the room's flags at every entry.
#include "levels/level02/toy_shelf.h"
#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

class Level2Shelf : public Level2Test {
  protected:
    void SetUp() override { startLevel(); }
};

TEST_F(Level2Shelf, EachSetOfToysGoneHasItsFrameAndTheRestStillReact) {
    struct Case {
        bool horse, pencil, diano;
        int frame;
    };
    const Case cases[] = {{false, false, false, 1}, {true, false, false, 2}, {true, false, true, 3},
                          {true, true, true, 4},    {false, true, true, 5},  {false, false, true, 6},
                          {true, true, false, 7},   {false, true, false, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        room().setFlag("ph12", c.horse);
        room().setFlag("ph13", c.pencil);
        room().setFlag("ph14", c.diano);
        room().gotoView("pg1");
        visit("s8");
        EXPECT_EQ(frame("shelf"), c.frame);
        EXPECT_EQ(shown("shelf.horse"), !c.horse);
        EXPECT_EQ(shown("shelf.pencil"), !c.pencil);
        EXPECT_EQ(shown("shelf.diano"), !c.diano);
        EXPECT_EQ(shown("shelf.hittoy"), c.frame == 4);
        if (!c.diano) {
            ASSERT_TRUE(tap("shelf.diano"));
            EXPECT_EQ(flag("ph14"), 1);
            EXPECT_FALSE(shown("shelf.diano"));
            EXPECT_EQ(frame("shelf"), c.frame);  // the shelf keeps its frame until the next entry
        }
    }
}

TEST_F(Level2Shelf, TheSpaceBehindTheToysLeadsCloserOnlyFromTheNextEntry) {
    visit("s8");
    take("shelf.horse");
    take("shelf.pencil");
    take("shelf.diano");
    EXPECT_EQ(frame("shelf"), 1);
    visit("pg1");
    visit("s8");
    ASSERT_EQ(frame("shelf"), 4);
    ASSERT_TRUE(tap("shelf.hittoy"));
    EXPECT_EQ(view(), "s9");
    // Closer, the space still answers, and changes nothing.
    ASSERT_TRUE(tap("shelf.hittoy"));
    EXPECT_EQ(view(), "s9");
}

TEST_F(Level2Shelf, TheCloserShelfWiresNoToyWhileAllThreeStand) {
    room().gotoView("s9");
    ASSERT_EQ(frame("shelf"), 1);
    tap("shelf.horse");
    EXPECT_EQ(flag("ph12"), 0);
}

TEST_F(Level2Shelf, DrawerOneOpensOnceTheHolesAreFilledAndStaysAsThePlayerLeftIt) {
    for (int k = 12; k <= 14; ++k) room().setFlag("ph" + std::to_string(k));
    visit("s8");
    tap("shelf.drawone.draw1");
    EXPECT_EQ(frame("shelf.drawone"), 1);  // shut until all six holes are filled
    for (int k = 28; k <= 33; ++k) room().setFlag("ph" + std::to_string(k));
    room().setFlag("ph38");
    visit("pg1");
    visit("s8");
    EXPECT_EQ(frame("shelf.drawone"), 2);
    EXPECT_FALSE(shown("shelf.hittoy"));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(frame("shelf.h" + std::to_string(k)), 2) << k;
    ASSERT_TRUE(tap("shelf.drawone.dr1"));
    EXPECT_EQ(frame("shelf.drawone"), 1);
    visit("pg1");
    visit("s8");
    EXPECT_EQ(frame("shelf.drawone"), 1);
    ASSERT_TRUE(tap("shelf.drawone.draw1"));
    EXPECT_EQ(frame("shelf.drawone"), 2);
    take("shelf.drawone.object4");
    visit("pg1");
    visit("s8");
    EXPECT_EQ(frame("shelf.drawone"), 2);
    EXPECT_FALSE(shown("shelf.drawone.object4"));
}

}  // namespace
}  // namespace levels::level02::test
