// Press sequences: each member's order, its handling of a wrong press, its marks and gates, and what it
// writes on the room; puzzleeglow's own removal of item 2.
#include <string>
#include <vector>

#include "widget_fixture.h"

namespace widgets::test {
namespace {

class PressSequence : public WidgetTest {
  protected:
    // No time passes between the taps, so a delayed result or a picture shown briefly is still
    // pending when the last key has been pressed.
    void press(const std::string& widget, const std::vector<int>& keys) {
        for (int k : keys) tap(widget + ".s" + std::to_string(k));
    }
};

TEST_F(PressSequence, ThePhoneIgnoresWrongKeysAndOpensOnItsSixthStep) {
    openLevel(8);
    giveItem(6);
    setFlag("gap9");
    enter("zoom16");
    advance(300);
    // Only 1, 2, 3, 4 and 5 advance the order here. The 8, the second 2 and the second 1 are wrong
    // when pressed, and they neither mark a key nor lose the progress.
    press("phonepz3", {1, 8, 2, 2, 3, 4, 1, 5});
    EXPECT_EQ(adverts(), 0);
    EXPECT_EQ(frame("phonepz3.s5"), 2);
    EXPECT_EQ(frame("phonepz3.s8"), 1);
    press("phonepz3", {6});
    EXPECT_EQ(adverts(), 1);
    // The sixth step unwires the keys at once, but the flag, the used item and the change of view
    // wait 200 ms.
    EXPECT_FALSE(clip("phonepz3.s7").handCursor);
    advance(199);
    EXPECT_FALSE(flag("open3"));
    advance(1);
    EXPECT_TRUE(flag("open3"));
    EXPECT_FALSE(inBar(6));
    EXPECT_EQ(room->currentView(), "zoom15");
}

TEST_F(PressSequence, ThePhonesFirstStepNeedsItsGate) {
    openLevel(8);
    enter("zoom16");
    advance(300);
    // With gap9 unset the press on 1 isn't accepted, so step 1 stays due and the five keys after
    // it are all out of turn.
    press("phonepz3", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(frame("phonepz3.s1"), 1);
    EXPECT_EQ(frame("phonepz3.s6"), 1);
    EXPECT_EQ(adverts(), 0);
}

TEST_F(PressSequence, SymbolKeysRestartOnAWrongKeyAndWaitForBothGatesAtTheEnd) {
    openLevel(5);
    setFlag("gap4");
    enter("w_sympuz");
    advance(300);
    press("ppo", {1, 2});
    EXPECT_EQ(frame("ppo.s2"), 2);
    EXPECT_TRUE(clip("ppo.s2").glow.has_value());
    // Key 3 is due, so this 1 clears both marks and sets the progress back to zero. The 2 pressed
    // next is therefore wrong as well, because 1 is due again.
    press("ppo", {1});  // restart: not counted as a first step
    EXPECT_EQ(frame("ppo.s1"), 1);
    EXPECT_FALSE(clip("ppo.s1").glow.has_value());
    press("ppo", {2});
    EXPECT_EQ(frame("ppo.s2"), 1);

    setFlag("gap17");  // gap22 still false
    // The fifth key is marked as usual, but the puzzle stays unsolved while one of the two gates
    // is false.
    press("ppo", {1, 2, 3, 4, 5});
    EXPECT_EQ(frame("ppo.s5"), 2);
    EXPECT_TRUE(clip("ppo.s5").glow.has_value());
    EXPECT_EQ(adverts(), 0);
    setFlag("gap22");
    // Setting the gate later doesn't solve the finished order, and no sixth key is due. This press
    // only clears the marks, and the whole order has to be pressed again.
    press("ppo", {5});  // at the end of the order every press restarts
    EXPECT_EQ(frame("ppo.s5"), 1);
    press("ppo", {1, 2, 3, 4, 5});
    EXPECT_EQ(adverts(), 1);
    advance(200);
    EXPECT_TRUE(flag("open4"));
    EXPECT_EQ(frame("ppo.num"), 2);
    EXPECT_EQ(frame("ppo.s3"), 2);
}

TEST_F(PressSequence, SymbolKeysBuiltWithoutTheirClueNeverAnswer) {
    openLevel(5);
    enter("w_sympuz");
    // The clue is read when the widget is built, so the flag only helps after the view has been
    // left and entered again.
    setFlag("gap4");  // too late for this widget
    advance(1000);
    press("ppo", {1});
    EXPECT_EQ(frame("ppo.s1"), 1);
    enter("bg1");
    enter("w_sympuz");
    advance(300);
    press("ppo", {1});
    EXPECT_EQ(frame("ppo.s1"), 2);
}

TEST_F(PressSequence, TheCountOrderShowsEveryPressBrieflyAndAdvertisesWithItsResults) {
    openLevel(13);
    giveItem(6);
    setFlag("ph2");
    enter("w_puzzleecount");
    advance(300);
    // The full order is 1, 1, 2, 2, 2, 3. The third 1 comes where a 2 is due, so it shows frame 2
    // for 300 ms but gets no glow.
    press("puzzleecount.puz", {1, 1, 1});  // the third 1 restarts
    EXPECT_EQ(frame("puzzleecount.puz.s1"), 2);
    EXPECT_FALSE(clip("puzzleecount.puz.s1").glow.has_value());
    advance(300);
    EXPECT_EQ(frame("puzzleecount.puz.s1"), 1);
    // The 2 comes where the second 1 is due and drops the progress to zero, which lets the next
    // line start from the first step.
    press("puzzleecount.puz", {1, 2});  // restarts at 2
    press("puzzleecount.puz", {1, 1, 2, 2, 2});
    EXPECT_TRUE(clip("puzzleecount.puz.s2").glow.has_value());
    press("puzzleecount.puz", {3});
    EXPECT_EQ(adverts(), 0);
    EXPECT_EQ(frame("puzzleecount.puz.s3"), 2);
    // Two delays run from the last press: the results and the advert come after 200 ms, and the
    // key's picture goes back after 300 ms.
    advance(200);
    EXPECT_TRUE(flag("opengear"));
    EXPECT_FALSE(inBar(6));
    EXPECT_EQ(frame("panel5_mc.boxx"), 3);
    EXPECT_EQ(adverts(), 1);
    advance(100);
    EXPECT_EQ(frame("puzzleecount.puz.s3"), 1);
    EXPECT_FALSE(clip("puzzleecount.puz.s3").glow.has_value());
}

TEST_F(PressSequence, TheGlowOrderTakesItemTwoOutOfTheBarAtOnce) {
    openLevel(13);
    for (int item : {2, 5, 7}) giveItem(item);
    setFlag("ph3");
    setFlag("n2");
    enter("w_puzzleeglow");
    advance(300);
    // No time is advanced before the checks below, so the ninth press has to apply its results at
    // once.
    press("puzzleeglow", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(clip("puzzleeglow.s9").glow.has_value());
    EXPECT_FALSE(inBar(2));
    EXPECT_EQ(room->inventory().slotOf(5), 1) << "the items behind move up";
    EXPECT_TRUE(flag("openglow"));
    EXPECT_FALSE(inBar(7)) << "freefun2";
    EXPECT_EQ(frame("boxcupboard"), 3);
    EXPECT_EQ(adverts(), 1);
    press("puzzleeglow", {1});
    EXPECT_EQ(adverts(), 1);
}

TEST_F(PressSequence, TheGlowOrderRemovesItemTwoOnlyWhileItsSlotStillHoldsIt) {
    openLevel(13);
    for (int item : {2, 5}) giveItem(item);
    // Items 2 and 5 were stored in that order. Removing whatever sits in item 2's old slot would
    // now take item 5, so the widget has to check what the slot holds.
    turn([&] { room->consumeItem(2); });  // gone already; item 5 now sits in its old slot
    setFlag("ph3");
    setFlag("n2");
    enter("w_puzzleeglow");
    advance(300);
    press("puzzleeglow", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(flag("openglow"));
    EXPECT_TRUE(inBar(5));
}

TEST_F(PressSequence, TheGlowOrderNeedsItsGatesAtTheFirstAndTheLastStep) {
    openLevel(13);
    setFlag("n2");
    enter("w_puzzleeglow");
    advance(300);
    press("puzzleeglow", {1});
    EXPECT_FALSE(clip("puzzleeglow.s1").glow.has_value());
    setFlag("ph3");
    press("puzzleeglow", {1, 2, 3, 4, 5, 6, 7, 8});
    // The gate is read again at the ninth step. Clearing it after eight good steps makes the 9
    // restart the order, and a lone 9 with the gate back is then just a wrong first key.
    room->setFlag("ph3", 0);
    press("puzzleeglow", {9});  // the eight steps are lost
    EXPECT_FALSE(clip("puzzleeglow.s8").glow.has_value());
    setFlag("ph3");
    press("puzzleeglow", {9});
    EXPECT_FALSE(flag("openglow"));
}

}  // namespace
}  // namespace widgets::test
