// The four bead rods as one table of presses on their spots: what places a bead, and what each handler
// does to the held item and its glow when it places none, on the rods of "zpg2" and on their copies on
// the walls; the last bead of a kind, the rods' frames on a later visit, and the keypad's gate.
#include <algorithm>

#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

// Presses rod spots with chosen items held and checks bead flags, counters, selection and glows.
// The fixture adds no SetUp, so each test starts the level itself, and the table test boots the
// game anew for each row. Setup runs in a fixed order: flags first, then the stack, the view and
// the selection, so that the view is entered with its flags already set.
class Level3RodsTest : public Level3Test {};

// One row is a full starting state, a single press and the expected outcome. The rows are filled
// by position, so a new field has to be added to every row at the same place.
struct RodCase {
    const char* name;
    bool papers;                        // dd35, the picture complete
    std::vector<const char*> threaded;  // beads already on the rods
    // Item number of the bead stack; held may name the same item or a different one, to try a
    // wrong selection.
    int stack;                          // the stack item in the bar, 0: none
    int count;                          // its counter
    int held;                           // the item selected before the press
    const char* view;
    const char* spot;
    const char* places;  // the flag the press sets, empty: none
    bool heldAfter;
    bool glowAfter;  // the held item's glow; its slot keeps its glow in every case
};

// Rows for one spot differ in one condition at a time. With item 22 on Nidil4.nidil1, a count of 5
// sets d70, a count of 4 places nothing and drops the selection, and item 1 held instead drops the
// selection but keeps its glow.
std::vector<RodCase> rodCases() {
    return {
        {"nothing before the picture is whole",
         false,
         {},
         22,
         5,
         22,
         "zpg2",
         "Nidil4.nidil1",
         "",
         true,
         true},
        {"nor on the yellow rod's second spot",
         false,
         {"d59"},
         25,
         1,
         1,
         "zpg2",
         "Nidil1.nidil2",
         "",
         true,
         true},
        {"the first K'ball with all five held",
         true,
         {},
         22,
         5,
         22,
         "zpg2",
         "Nidil4.nidil1",
         "d70",
         false,
         false},
        {"a first spot needs every bead of its kind: Nidil1_fun lets go",
         true,
         {},
         25,
         1,
         25,
         "zpg2",
         "Nidil1.nidil1",
         "",
         false,
         false},
        {"Bnidil_fun1 keeps the item held", true, {}, 24, 5, 24, "zpg2", "Nidil2.bnidil1", "", true, false},
        {"redball_fun with four K'balls lets go",
         true,
         {},
         22,
         4,
         22,
         "zpg2",
         "Nidil4.nidil1",
         "",
         false,
         false},
        {"redball_fun lets go of any other item, glowing",
         true,
         {},
         22,
         5,
         1,
         "zpg2",
         "Nidil4.nidil1",
         "",
         false,
         true},
        {"Kball_fun1 with too few lets go", true, {}, 23, 2, 23, "zpg2", "Nidil3.nidil1", "", false, false},
        {"Kball_fun1 lets go of any other item, glowing",
         true,
         {},
         23,
         3,
         1,
         "zpg2",
         "Nidil3.nidil1",
         "",
         false,
         true},
        {"Nidil2_fun places the second S'ball",
         true,
         {"d59"},
         25,
         1,
         25,
         "zpg2",
         "Nidil1.nidil2",
         "d60",
         false,
         false},
        {"Nidil2_fun lets go of any other item and unglows it",
         true,
         {"d59"},
         25,
         1,
         1,
         "zpg2",
         "Nidil1.nidil2",
         "",
         false,
         false},
        {"and so does its copy on the first wall",
         true,
         {"d59"},
         25,
         1,
         1,
         "pg1",
         "saveball.yball.nidil2",
         "",
         false,
         false},
        {"and on the door wall",
         true,
         {"d59"},
         25,
         1,
         25,
         "zpg33",
         "saveball.yball.nidil2",
         "",
         false,
         false},
        {"a later spot with another item does nothing",
         true,
         {"d61"},
         24,
         5,
         1,
         "zpg2",
         "Nidil2.bnidil2",
         "",
         true,
         true},
        {"a later spot's copy places nothing",
         true,
         {"d61"},
         24,
         5,
         24,
         "pg1",
         "saveball.Nidil2.bnidil2",
         "",
         true,
         true},
        {"a first spot's copy is no spot at all", true, {}, 22, 5, 22, "pg1", "", "", true, true},
    };
}

TEST_F(Level3RodsTest, EachSpotPlacesOrTreatsTheSelectionAsItsHandlerDoes) {
    for (const RodCase& c : rodCases()) {
        SCOPED_TRACE(c.name);
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        if (c.papers) room().setFlag("dd35");
        for (const char* f : c.threaded) room().setFlag(f);
        giveStack(c.stack, c.count);
        // When the stack itself is held, giveStack has already put it in the bar; only another
        // item has to be given here.
        if (c.held != c.stack) give(c.held);
        enter(c.view);
        select(c.held);
        const int slot = room().inventory().slotOf(c.held).value_or(0);
        // An empty spot stands for a copy that isn't shown on the wall, so there is nothing to
        // press and the checks below are skipped.
        if (*c.spot == 0) {
            EXPECT_FALSE(shown("saveball.Nidil4.nidil1"));
            continue;
        }
        click(c.spot);
        if (*c.places) {
            EXPECT_EQ(flag(c.places), 1);
            // A placed bead costs exactly one: the first K'ball takes the counter from 5 to 4,
            // although all five were needed to begin.
            EXPECT_EQ(flag(counterOf(c.stack)), c.count - 1);
        }
        // Checks that the press set no other of these bead flags. Beads threaded beforehand and
        // the one expected from this press are left out, as they are rightly 1.
        for (const char* f : {"d59", "d60", "d61", "d62", "d70", "d67"}) {
            const bool before =
                std::find(c.threaded.begin(), c.threaded.end(), std::string(f)) != c.threaded.end();
            if (std::string(f) == c.places || before) continue;
            EXPECT_EQ(flag(f), 0) << f;
        }
        EXPECT_EQ(room().heldItem() == c.held, c.heldAfter);
        EXPECT_EQ(itemGlows(c.held), c.glowAfter);
        // The slot stays lit even in the rows where the item's glow is gone or the selection is
        // dropped.
        EXPECT_TRUE(slotGlows(slot));
    }
}

TEST_F(Level3RodsTest, EachBeadNeedsItsItemSelectedAgainAndTheLastUsesItUp) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().setFlag("dd35");
    // Two is the least that starts this rod; the table shows the first spot refusing a count of 1.
    giveStack(25, 2);
    enter("zpg2");
    use(25, "Nidil1.nidil1");
    EXPECT_EQ(frame("Nidil1"), 2);
    // Placing the first bead dropped the selection, so this press places nothing although one bead
    // is left in the bar.
    click("Nidil1.nidil2");  // nothing held now
    EXPECT_EQ(flag("d60"), 0);
    use(25, "Nidil1.nidil2");
    EXPECT_EQ(flag("d60"), 1);
    EXPECT_EQ(frame("Nidil1"), 3);
    // count1 is the counter of item 25: it goes from 2 to 1 to 0, and at 0 the item leaves its
    // slot and is hidden.
    EXPECT_EQ(flag("count1"), 0);
    EXPECT_FALSE(room().inventory().slotOf(25));
    EXPECT_FALSE(clip(item(25)).visible);
}

TEST_F(Level3RodsTest, ARodAndItsCopiesShowTheBeadsOnItOnEveryVisit) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().setFlag("dd35");
    giveStack(24, 6);
    enter("zpg2");
    EXPECT_FALSE(shown("Nidil2.bnidil2")) << "the second spot waits for the first bead";
    // Spot names don't follow one pattern, so they are listed in threading order; nidil4 and
    // nidil6 below are the fifth and sixth spots.
    for (const char* spot : {"Nidil2.bnidil1", "Nidil2.bnidil2", "Nidil2.bnidi3", "Nidil2.bnidil3"})
        use(24, spot);
    // A rod's frame is one more than its beads: four beads give frame 5, all six give frame 7.
    EXPECT_EQ(frame("Nidil2"), 5);
    room().goBack();
    EXPECT_EQ(frame("saveball.Nidil2"), 5);
    enter("zpg2");
    EXPECT_EQ(frame("Nidil2"), 5);
    // With four beads restored from their flags, the fifth spot must be on offer again for
    // threading to go on.
    EXPECT_TRUE(shown("Nidil2.nidil4"));
    use(24, "Nidil2.nidil4");
    use(24, "Nidil2.nidil6");
    EXPECT_EQ(frame("Nidil2"), 7);
    EXPECT_FALSE(room().inventory().slotOf(24));
    enter("zpg33");
    EXPECT_EQ(frame("saveball.Nidil2"), 7);
}

TEST_F(Level3RodsTest, TheSixteenthBeadOpensTheKeypad100msLater) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().setFlag("dd35");
    // Sets fifteen of the sixteen bead flags, d59 to d73, leaving d74 for the press below. Nidil4
    // then holds four beads and stands on frame 5.
    for (int k = 59; k <= 73; ++k) room().setFlag("d" + std::to_string(k));
    // One bead is enough here, because only a rod's first spot asks for the whole set.
    giveStack(22, 1);
    enter("zpg2");
    EXPECT_EQ(frame("Nidil4"), 5);
    const int ads = interstitials();
    use(22, "Nidil4.nidil5");
    EXPECT_EQ(flag("d74"), 1);
    advance(99);
    // z3 is the gate of the "paswrd" lock; it must still be unset one millisecond before the delay
    // ends.
    EXPECT_EQ(flag("z3"), 0);
    advance(1);
    EXPECT_EQ(flag("z3"), 1);
    EXPECT_EQ(view(), "zpg2");
    EXPECT_EQ(interstitials(), ads) << "no advert";
}

}  // namespace
}  // namespace levels::level03::test
