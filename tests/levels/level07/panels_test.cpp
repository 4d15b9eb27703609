// Level 7's inspection panels: what each close puts back, the blocker over the panels while a run plays,
// and a panel open while a lock releases its item.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/shell.h"
#include "tests/levels/level07/level7_fixture.h"

namespace levels::level07::test {
namespace {

// Each test plays one freshly started level on virtual time: it gives items, opens a panel,
// changes state by taps or by setting flags, and closes the panel. It then compares the object in
// the panel with the item's icon in the bar. The timed tests step to just before and just after a
// deadline, so the amounts advanced are part of what they check.
class Level7PanelsTest : public Level7Test {
  protected:
    void SetUp() override { startLevel(); }
};

// Each step flag set in turn sends the panel's object and the item's icon to its frame at the next close.
struct ClosingFrames {
    int item;
    std::vector<std::pair<std::string, int>> steps;
    // Item 9 uses -1: gap10 puts its object on frame 3 and its icon on frame 2.
    int iconOffset = 0;  // the icon's frame is the object's plus this
};

TEST_F(Level7PanelsTest, EachCloseShowsTheFurthestStepThatTheFlagsRecord) {
    const std::vector<ClosingFrames> cases{
        {1, {{"gap1", 1}, {"gap2", 5}}},
        {5, {{"gap5", 2}}},
        {7, {{"gap8", 2}, {"gap9", 16}}},
        {9, {{"gap10", 3}}, -1},
        {10, {{"gap11", 2}, {"gap12", 3}, {"gap13", 4}, {"gap14", 6}}},
        {11, {{"gap15", 2}, {"gap16", 3}, {"gap17", 4}, {"gap18", 5}, {"gap19", 7}}},
        {12, {{"gap20", 2}, {"gap21", 3}, {"gap22", 4}, {"gap23", 6}}},
        {13, {{"gap24", 2}, {"gap25", 3}, {"gap26", 4}, {"gap27", 5}, {"gap29", 7}}},
    };
    // All cases share one room and no flag is cleared, so steps add up within a case. Item 1's
    // second close sees both gap1 and gap2 and must choose frame 5, not 1.
    for (const ClosingFrames& c : cases) {
        give({c.item});
        for (const auto& [step, frame] : c.steps) {
            SCOPED_TRACE("item " + std::to_string(c.item) + ", " + step);
            openPanel(c.item);
            // Set after the panel has opened, so the new frames have to come from the close.
            room().setFlag(step);
            closePanel(c.item);
            // The loop's own `frame` hides the fixture method of that name, hence `this->`.
            EXPECT_EQ(this->frame(object(c.item)), frame);
            EXPECT_EQ(this->frame(icon(c.item)), frame + c.iconOffset);
            EXPECT_TRUE(shown(icon(c.item)));
        }
    }
}

TEST_F(Level7PanelsTest, TheCaseComesBackToItsSecondFrameSoItsDrawerIsPulledAgain) {
    give({2});
    openPanel(2);
    ASSERT_TRUE(tap(object(2) + ".bok"));
    ASSERT_TRUE(tap(object(2) + ".bok1"));
    ASSERT_EQ(frame(object(2)), 3);
    ASSERT_TRUE(tap(object(2) + ".thing4"));
    closePanel(2);
    EXPECT_EQ(frame(object(2)), 2);
    EXPECT_EQ(frame(icon(2)), 2);
    EXPECT_TRUE(shown(icon(2))) << "item 5 is still inside";
    EXPECT_FALSE(clip(icon(2) + ".thing4").visible) << "the icon pictures only what is left";
    EXPECT_TRUE(clip(icon(2) + ".thing5").visible);
}

TEST_F(Level7PanelsTest, NoCloseCutsTheTinBoxRunShortAndItem2IsAlwaysOffered) {
    give({1, 3});
    openPanel(1);
    use(3, object(1) + ".hitstobj1");
    ASSERT_EQ(frame(object(1)), 2);
    // The close is tried at 0, 299 and 598 ms; the rounds add up to 897 ms, and the 3 ms after
    // them reach 900, when frame 5 is due.
    for (int t = 0; t < 3; ++t) {
        EXPECT_FALSE(tap(panel(1) + ".close1")) << "the blocker lies over the panel";
        advance(299);
    }
    advance(3);
    ASSERT_EQ(frame(object(1)), 5);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(tap(object(1) + ".thing2"));
    EXPECT_TRUE(flag("th2"));
    closePanel(1);
    EXPECT_FALSE(room().inventory().slotOf(1)) << "item 1 leaves once item 2 is taken";
    EXPECT_TRUE(flag("a1"));
}

TEST_F(Level7PanelsTest, NoCloseCutsThePuzzleBoxTuneShort) {
    give({7, 8});
    openPanel(7);
    use(8, object(7) + ".hitstobj4");
    ASSERT_TRUE(tap(object(7) + ".clp"));
    // One millisecond short of the tune's 3900 ms: the close is still refused and gap9 still
    // unset.
    advance(3899);
    EXPECT_FALSE(tap(panel(7) + ".close7"));
    EXPECT_FALSE(flag("gap9"));
    advance(1);
    EXPECT_TRUE(flag("gap9"));
    EXPECT_TRUE(tap(panel(7) + ".close7"));
}

TEST_F(Level7PanelsTest, ThePuzzleBoxReleasedWhileItsPanelIsOpenDoesNotComeBack) {
    give({7});
    // Sets directly the flag that the tune sets at its end, so the run need not be played here.
    room().setFlag("gap9");
    visit("zoom14");
    // TOLBY, the last letter last; the panel opens in the 100 ms before the wheels release the box.
    const std::vector<int> word{20, 15, 12, 2, 25};
    // Stops before the fifth wheel, which is then parked on 24, one press short of its 25.
    for (std::size_t k = 0; k + 1 < word.size(); ++k)
        while (frame("tolby3.s" + std::to_string(k + 1)) != word[k])
            ASSERT_TRUE(tap("tolby3.s" + std::to_string(k + 1)));
    while (frame("tolby3.s5") != 24) ASSERT_TRUE(tap("tolby3.s5"));
    // Completes the word and starts the 100 ms wait, so the icon must be tapped before time
    // advances.
    ASSERT_TRUE(tap("tolby3.s5"));
    ASSERT_TRUE(tap(icon(7)));
    advance(100);
    ASSERT_TRUE(flag("fr3"));
    EXPECT_EQ(view(), "zoom15");
    // With the 100 ms above, this gives the panel 500 ms to slide in, since the icon was tapped
    // without openPanel.
    advance(400);
    closePanel(7);
    EXPECT_FALSE(clip(icon(7)).visible) << "no ghost of the released box";
    EXPECT_FALSE(room().inventory().slotOf(7));
}

TEST_F(Level7PanelsTest, APanelOpenedJustBeforeTheWallsStartKeepsItsBlockers) {
    give({5});
    visit("zoom1");
    // Not visit(), whose 11 ms would run past the wall's start. The icon is tapped at 5 ms and the
    // start falls at 10, with the panel already opening.
    room().goBack();
    advance(5);
    ASSERT_TRUE(tap(icon(5))) << "presses work in the 10 ms before the start";
    advance(5);
    EXPECT_TRUE(clip("panel_stop_mc").visible);
    EXPECT_TRUE(root->ophide().visible);
    EXPECT_FALSE(tap("hit1")) << "the room behind the panel stays covered";
    advance(500);
    closePanel(5);
    EXPECT_FALSE(clip("panel_stop_mc").visible);
    EXPECT_FALSE(root->ophide().visible);
}

}  // namespace
}  // namespace levels::level07::test
