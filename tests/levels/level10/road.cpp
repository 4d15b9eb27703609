/*
 * Plays level 10 from its start to its end as a chain of steps made of taps, puzzle solutions and
 * waits in virtual time. playTo starts the level and runs the steps in order, while playStep runs
 * one of them and relies on the items, opened views and solved puzzles that the earlier steps left
 * behind. A step played out of turn therefore fails at its first tap or item that is not there
 * yet.
 */
#include "tests/levels/level10/road.h"

namespace levels::level10::test {

void Level10Road::playTo(Step last) {
    startLevel();
    // The steps are numbered without gaps from Sofa = 1, so counting up visits them in road order:
    // playTo(BarnPhoto) plays 1, 2 and 3.
    for (int s = Sofa; s <= last; ++s) {
        playStep(static_cast<Step>(s));
        // A fatal assertion returns only from the function it is in, so without this check the
        // later steps would run on a broken state.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void Level10Road::playStep(Step step) {
    switch (step) {
        case Sofa:
            visit("s1");
            ASSERT_TRUE(tap("sofa.seat1"));
            take("sofa.object1");
            take("sofa.object2");
            break;
        case HousePhoto:
            visit("s2");
            use(1, "hitobj1");
            ASSERT_TRUE(tap("redbut1.buttt"));
            advance(900);  // 300 ms to the photo, 600 ms of its turn
            ASSERT_EQ(view(), "s4");
            ASSERT_TRUE(tap("photoframe3.zoomswap"));
            solveSwapTiles("puzzleb1");
            advance(300);
            ASSERT_EQ(view(), "s4");
            break;
        case BarnPhoto:
            visit("s3");
            use(2, "hitobj2");
            ASSERT_TRUE(tap("redbut2.buttt1"));
            advance(900);
            ASSERT_EQ(view(), "s4");
            ASSERT_TRUE(tap("photoframe3.zoomswap1"));
            solveSwapTiles("puzzleb2");
            advance(300);
            ASSERT_EQ(view(), "s4");
            for (int n = 5; n <= 8; ++n) take("photoframe3.object" + std::to_string(n));
            break;
        case Colours:
            visit("s5");
            take("object3");
            openPanel(3);
            ASSERT_TRUE(tap("panel1_mc.clue1_mc.clues"));
            closePanel(1);
            visit("s6");
            // The chart has to be read before this, or the stands refuse the balls. Ball and stand
            // numbers do not match in order: 7 goes to hitobj3, but 5 to hitobj4.
            use(7, "hitobj3");
            use(5, "hitobj4");
            use(8, "hitobj5");
            use(6, "hitobj6");
            take("blue1.object9");
            take("blue1.object10");
            break;
        case Stars:
            visit("s20");
            solveBandPairs("puzzleb5");
            ASSERT_EQ(view(), "s43");
            ASSERT_TRUE(tap("starpuz.hitc"));
            advance(80 * tick());
            break;
        case Cat:
            visit("s7");
            use(10, "hitobj7");
            solveStepWindows("catpuz.puzzlemovedog");
            take("catpuz.object11");
            break;
        case Pot:
            visit("s8");
            use(11, "hitobj11");
            for (const char* wheel : {"wheel.wh1", "wheel.wh2", "wheel.wh3"}) {
                ASSERT_TRUE(tap(wheel));
                // The wheel's turn is over once stop_mc is hidden. The wait goes frame by frame
                // and gives up after 400, so a turn that never ends fails the step.
                ASSERT_TRUE(advanceUntil([&] { return !shown("stop_mc"); }));
            }
            visit("s12");
            take("brownpot.object12");
            visit("s10");
            take("object4");
            break;
        case Cups:
            visit("s11");
            use(12, "hitobj8");
            advance(300);
            take("bottcups.object13");
            visit("s13");
            use(13, "hitobj9");
            break;
        case Box:
            // No visit is needed, because items are selected in the bar, which stays in reach from
            // the view where the last step ended.
            openPanel(4);
            ASSERT_TRUE(tap("panel2_mc.box.boxx1"));
            solveCountingLock("panel2_mc.box.puzzleb3", {5, 4, 3, 2});
            advance(300);
            take("panel2_mc.box.object14");
            closePanel(2);
            break;
        case Envelope:
            openPanel(14);
            ASSERT_TRUE(tap("panel4_mc.clue4_mc.hclue1"));
            take("panel4_mc.clue4_mc.object15");
            closePanel(4);
            break;
        case Note:
            openPanel(9);
            ASSERT_TRUE(tap("panel3_mc.cllue.hclue"));
            // The tap on hclue brings the clue clip to frame 2, where the corner can be placed;
            // placing it leads to frame 3 and join1 to frame 4.
            use(15, "panel3_mc.cllue.hitobj10");
            ASSERT_TRUE(tap("panel3_mc.cllue.join1"));
            closePanel(3);
            break;
        case Door:
            visit("s15");
            solveCountingLock("puzzleb4", {8, 5, 9, 4});
            advance(300);
            break;
    }
}

}  // namespace levels::level10::test
