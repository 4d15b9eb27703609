// Level 6's inspection panels: the puzzle box in item 1's panel and its icon, their close steps, the two
// containers that leave the bar once emptied, the tin's lock that a close throws away, and the selection
// around an opening and a close.
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

// The box in the panel and its icon in the bar are separate clips with frames of their own, so the
// tests read both to see that a close brings them into step.
class Level6PanelsTest : public Level6Test {
  protected:
    int box() { return frame("panel1.obj1"); }
    int icon() { return frame(item(1)); }
};

TEST_F(Level6PanelsTest, TheBoxGoesFromItsLidThroughItsFourPlacesToItsThings) {
    playTo("# The puzzle box");
    visit("bg1");
    openPanel(1);
    EXPECT_EQ(box(), 1);
    EXPECT_FALSE(shown(item(1))) << "the icon hides while its panel is open";
    ASSERT_TRUE(tap("panel1.obj1.yt"));
    EXPECT_EQ(box(), 4);
    EXPECT_EQ(flag("gap5"), 1);
    EXPECT_EQ(flag("gap7"), 1);
    for (int t = 5; t <= 8; ++t) EXPECT_TRUE(shown("panel1.obj1.hitstobj" + std::to_string(t))) << t;
    // Item and target: item 9 goes on hitstobj6, which turns s2, since the places s1 to s4 belong
    // to targets 5 to 8.
    const std::pair<int, int> parts[] = {{2, 5}, {9, 6}, {3, 7}, {4, 8}};
    for (auto [n, t] : parts) {
        use(n, "panel1.obj1.hitstobj" + std::to_string(t));
        EXPECT_EQ(flag("use" + std::to_string(t)), 1);
        EXPECT_EQ(frame("panel1.obj1.s" + std::to_string(t - 4)), 2);
        // A used target stays shown as long as the box stays on frame 4; it is hidden only when
        // that frame is entered again.
        EXPECT_TRUE(shown("panel1.obj1.hitstobj" + std::to_string(t))) << "the box keeps its targets";
    }
    EXPECT_EQ(box(), 4);
    // The move to frame 2 comes 300 ms after the last part, so one millisecond before that the box
    // must still stand on frame 4.
    advance(299);
    EXPECT_EQ(box(), 4);
    advance(1);
    EXPECT_EQ(box(), 2);
    ASSERT_TRUE(tap("panel1.obj1.mk"));
    EXPECT_EQ(box(), 5);
    EXPECT_EQ(flag("gap6"), 1);
    for (int n = 10; n <= 20; ++n) EXPECT_TRUE(clip("panel1.obj1.thing" + std::to_string(n)).handCursor) << n;
}

// Goes through the closes in the order a player could meet them: lid untouched, one part in, all
// four in, lid lifted. Each close must leave the box and the icon on the same frame.
TEST_F(Level6PanelsTest, ClosingPutsBoxAndIconOnTheLastStateThatApplies) {
    playTo("# The puzzle box");
    visit("bg1");
    openPanel(1);
    closePanel(1);
    EXPECT_EQ(box(), 1) << "before the lid was tried no step applies";
    EXPECT_EQ(icon(), 1);
    EXPECT_TRUE(shown(item(1)));
    openPanel(1);
    ASSERT_TRUE(tap("panel1.obj1.yt"));
    // Only one of the four parts goes in, so the close has a half-filled box to keep: frame 4,
    // with s1 already turned to 2 in the icon as well.
    use(2, "panel1.obj1.hitstobj5");
    closePanel(1);
    EXPECT_EQ(box(), 4) << "the lid tried: it reopens on its four places";
    EXPECT_EQ(icon(), 4);
    EXPECT_EQ(frame(item(1) + ".s1"), 2);
    EXPECT_FALSE(clip(item(1)).glow) << "shown again without glow";
    openPanel(1);
    EXPECT_EQ(box(), 4);
    EXPECT_FALSE(shown("panel1.obj1.hitstobj5")) << "a used place is hidden when the frame is entered";
    EXPECT_EQ(frame("panel1.obj1.s1"), 2);
    use(9, "panel1.obj1.hitstobj6");
    use(3, "panel1.obj1.hitstobj7");
    use(4, "panel1.obj1.hitstobj8");
    // No time has passed since the fourth part, so the box is still on frame 4 and the close
    // itself has to make the move to frame 2.
    closePanel(1);  // before the 300 ms check
    EXPECT_EQ(box(), 2) << "all four in: frame 4 moves on to frame 2 at once";
    EXPECT_EQ(icon(), 2);
    openPanel(1);
    // Lifting the lid shows frame 5, but that frame does not survive the close.
    ASSERT_TRUE(tap("panel1.obj1.mk"));
    closePanel(1);
    EXPECT_EQ(box(), 2) << "gap7 comes last and wins; frame 4 moves on to 2";
    EXPECT_EQ(icon(), 2);
}

TEST_F(Level6PanelsTest, TheBoxLeavesTheBarOnceAtTheFirstCloseAfterItsElevenThings) {
    playTo("# mark: the box's parts in place");  // the panel still open
    ASSERT_TRUE(tap("panel1.obj1.mk"));
    // Ten of the eleven things, 10 to 19, so that the first close finds the box not yet empty.
    for (int n = 10; n <= 19; ++n) take("panel1.obj1.thing" + std::to_string(n));
    closePanel(1);
    EXPECT_TRUE(room().inventory().slotOf(1)) << "one thing is still inside";
    EXPECT_TRUE(shown(item(1)));
    EXPECT_EQ(flag("a2"), 0);
    openPanel(1);
    // The earlier close put the box back on frame 2, so the lid has to be lifted again before
    // thing20 can be reached.
    ASSERT_TRUE(tap("panel1.obj1.mk"));
    take("panel1.obj1.thing20");
    // Taking the last thing does not remove the box by itself; flag a2 and the emptied slot come
    // with the close.
    EXPECT_FALSE(shown(item(1))) << "still open";
    closePanel(1);
    EXPECT_EQ(flag("a2"), 1);
    EXPECT_FALSE(room().inventory().slotOf(1));
    EXPECT_FALSE(clip(item(1)).visible);
    EXPECT_EQ(room().inventory().slot(1).objId, 10) << "the gap closed";
    // No ghost icon: the box stays out of sight, whatever the bar does next.
    visit("zoom21");
    use(10, "hitstobj9");
    EXPECT_FALSE(clip(item(1)).visible);
}

// The same rule as for the box, with a lock in between: opening the lock alone does not make the
// tin leave, taking item 41 and then closing does.
TEST_F(Level6PanelsTest, TheTinLeavesTheBarOnceAfterItem41) {
    playTo("# The tin's dials");
    visit("bg1");
    openPanel(40);
    ASSERT_TRUE(tap("panel40.obj40.buy"));
    EXPECT_EQ(frame("panel40.obj40"), 3);
    EXPECT_EQ(flag("gap9"), 1);
    solveDials("panel40.obj40.carpuz5", {6, 9, 4, 5});
    // The lock answers 100 ms after its last dial, and only then does the content turn from frame
    // 3 to frame 2.
    advance(100);
    EXPECT_EQ(frame("panel40.obj40"), 2);
    EXPECT_EQ(flag("gap10"), 1);
    closePanel(40);
    // With gap10 set the close keeps frame 2, so the solved lock does not come back when the panel
    // is opened again.
    EXPECT_EQ(frame(item(40)), 2);
    EXPECT_TRUE(shown(item(40))) << "item 41 is still inside";
    openPanel(40);
    take("panel40.obj40.thing41");
    closePanel(40);
    EXPECT_EQ(flag("a4"), 1);
    EXPECT_FALSE(room().inventory().slotOf(40));
    EXPECT_FALSE(clip(item(40)).visible);
    EXPECT_TRUE(room().inventory().slotOf(41));
}

TEST_F(Level6PanelsTest, ClosingTheTinWithinTheLocksDelayThrowsTheSolveAway) {
    playTo("# The tin's dials");
    visit("bg1");
    openPanel(40);
    ASSERT_TRUE(tap("panel40.obj40.buy"));
    solveDials("panel40.obj40.carpuz5", {6, 9, 4, 5});
    // Half of the lock's 100 ms, so the close falls between the right dials and the solve.
    advance(50);
    // The button is tapped directly because closePanel would let 500 ms pass before the frame and
    // the lock could be checked.
    ASSERT_TRUE(tap("panel40.close40"));
    EXPECT_EQ(frame("panel40.obj40"), 1) << "gap9: the close turns the content back to its lid";
    EXPECT_FALSE(room().find("panel40.obj40.carpuz5"));
    // Far beyond the 50 ms that were left, so a solve still pending from the removed lock would
    // show in open5.
    advance(500);
    EXPECT_EQ(flag("open5"), 0);
    EXPECT_TRUE(room().inventory().slotOf(23)) << "the note stays";
    openPanel(40);
    EXPECT_EQ(frame("panel40.obj40"), 1);
    ASSERT_TRUE(tap("panel40.obj40.buy"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(frame("panel40.obj40.carpuz5.s" + std::to_string(k)), 1) << "a fresh lock";
    // Solved again and left its full delay, the new lock sets open5 and fr5 and takes item 23 out
    // of the bar, none of which the abandoned solve did.
    solveDials("panel40.obj40.carpuz5", {6, 9, 4, 5});
    advance(100);
    EXPECT_EQ(flag("open5"), 1);
    EXPECT_EQ(flag("fr5"), 1);
    EXPECT_FALSE(room().inventory().slotOf(23));
    EXPECT_EQ(frame("panel40.obj40"), 2);
}

TEST_F(Level6PanelsTest, OpeningAndClosingDropTheSelectionAndTheSlotGlowsWhileOpen) {
    playTo("# The bee's four parts");
    visit("zoom10");
    take("thing5");
    visit("bg1");
    select(5);
    EXPECT_EQ(room().heldItem(), 5);
    // Read before the panel opens, because the glow is on the slot's clip and not on the item's.
    const int boxSlot = *room().inventory().slotOf(1);
    // Item 5 is still held here. Pressing item 1 opens its panel and drops that selection; it does
    // not use one item on the other.
    select(1);
    EXPECT_TRUE(room().panelOpen());
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_TRUE(clip(slot(boxSlot)).glow);
    EXPECT_FALSE(clip(item(5)).glow);
    advance(500);
    select(5);  // with a panel open an item is selected like any other
    EXPECT_EQ(room().heldItem(), 5);
    // Tapped directly, so the selection and both glows are checked at the press, before any time
    // passes for the slide.
    ASSERT_TRUE(tap("panel1.close1"));
    EXPECT_EQ(room().heldItem(), 0);
    EXPECT_FALSE(clip(slot(boxSlot)).glow);
    EXPECT_FALSE(clip(item(5)).glow);
}

}  // namespace
}  // namespace levels::level06::test
