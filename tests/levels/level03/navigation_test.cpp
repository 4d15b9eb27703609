// Level 3's views as a player walks them: both hotspot tables, the wall switches, the hotspots inside
// close-ups, and where each close-up's back button leads.
#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

class Level3NavigationTest : public Level3Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startLevel()); }
};

// Entry k of each list is the view behind hotspot k + 1, so pghit1 opens zpg1. Several hotspots
// share a close-up: pghit13, pghit14 and pghit17 all open zpg33.
TEST_F(Level3NavigationTest, EveryWallHotspotOpensItsCloseUpAndBackLeadsToTheWall) {
    const std::vector<const char*> first{"zpg1",  "zpg2",  "zpg3",  "zpg4",  "zpg5",  "zpg7",
                                         "zpg10", "zpg16", "zpg20", "zpg29", "zpg29", "zpg10",
                                         "zpg33", "zpg33", "zpg35", "zpg8",  "zpg33", "zpg29"};
    const std::vector<const char*> second{"zpg15", "zpg25", "zpg24", "zpg30", "zpga8", "zpg26",
                                          "zpg13", "zpg14", "zpg12", "zpg31", "zpg22", "zpg23"};
    for (std::size_t k = 0; k < first.size(); ++k) {
        click("pghit" + std::to_string(k + 1));
        EXPECT_EQ(view(), first[k]) << "pghit" << k + 1;
        click("back_btn");
        // Fatal, because the next hotspot can be pressed only from the wall.
        ASSERT_EQ(view(), "pg1");
    }
    click("next_btn");
    ASSERT_EQ(view(), "pg2");
    EXPECT_FALSE(shown("next_btn"));
    EXPECT_FALSE(shown("back_btn"));
    for (std::size_t k = 0; k < second.size(); ++k) {
        click("pg2_hit" + std::to_string(k + 1));
        EXPECT_EQ(view(), second[k]) << "pg2_hit" << k + 1;
        // The way back to the first wall is hidden inside a close-up, which leaves back_btn as the
        // way out.
        EXPECT_FALSE(shown("prv_btn"));
        click("back_btn");
        ASSERT_EQ(view(), "pg2");
    }
    click("prv_btn");
    EXPECT_EQ(view(), "pg1");
}

// The back button does not simply undo the last step. From zpg9 it leads to zpg8, the view before
// it, but zpg28 is reached through zpg29 and goes straight back to pg1.
TEST_F(Level3NavigationTest, BackFromADeeperCloseUpLeadsToItsOwnParent) {
    struct Case {
        std::vector<const char*> route;
        const char* view;
        const char* back;
    };
    for (const Case& c :
         {Case{{"pghit16", "zoomhit1"}, "zpg9", "zpg8"}, Case{{"pghit7", "zoomhit1"}, "zpg11", "zpg10"},
          Case{{"pghit8", "n_hit1"}, "z17", "zpg16"}, Case{{"pghit8", "n_hit2"}, "z18", "zpg16"},
          Case{{"pghit10", "hitobj1"}, "zpg28", "pg1"}, Case{{"pghit11", "hitobj2"}, "zpg27", "pg1"},
          Case{{"pghit13", "objhit1"}, "zpg21", "pg1"}, Case{{"pghit14", "objhit2"}, "zpg32", "pg1"},
          Case{{"pghit17", "objhit3"}, "zpg34", "pg1"}}) {
        SCOPED_TRACE(c.view);
        // Each route starts on pg1; the loop at the end of a case returns there for the next one,
        // since some parents are themselves close-ups.
        for (const char* button : c.route) click(button);
        EXPECT_EQ(view(), c.view);
        click("back_btn");
        EXPECT_EQ(view(), c.back);
        while (view() != "pg1") click("back_btn");
    }
}

TEST_F(Level3NavigationTest, SolvedSetsCloseTheirWaysIn) {
    // All five flags are set together before any view is entered, so the test shows their joint
    // effect and not which flag closes which way in.
    for (const char* f : {"d5", "dd16", "d14", "d15", "z1"}) room().setFlag(f);
    enter("zpg8");
    EXPECT_FALSE(shown("zoomhit1"));
    enter("zpg10");
    EXPECT_FALSE(shown("zoomhit1"));
    enter("zpg16");
    EXPECT_FALSE(shown("n_hit1"));
    EXPECT_FALSE(shown("n_hit2"));
    enter("zpg33");
    // The back button's absence here comes with these flags: in a fresh room the first test leaves
    // zpg33 by that same button.
    EXPECT_FALSE(shown("back_btn")) << "the door wall is left through its close-ups";
    // This leads on to zpg21, where the back button is there again.
    click("objhit1");
    EXPECT_TRUE(shown("back_btn"));
}

}  // namespace
}  // namespace levels::level03::test
