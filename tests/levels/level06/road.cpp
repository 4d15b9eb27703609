/*
 * Plays level 6 from its start as a fixed chain of steps, each building on the items and opened
 * views left by the ones before. playTo runs the chain up to the step asked for, and playStep
 * holds the moves of each one, made with the fixture's helpers. Since time is virtual, a step
 * advances it by the delay of the lock or animation it has just set off and then checks the view
 * or frame that results. A step played out of order would lack its items.
 */
#include "tests/levels/level06/road.h"

#include "levels/level06/pieces.h"

namespace levels::level06::test {

void Level6Road::playTo(Step last) {
    startLevel();
    // Relies on the enumerators being consecutive from Drawer = 1, in the order of play. Asking
    // for Lorry plays Drawer, ToyCar and Lorry.
    for (int s = Drawer; s <= last; ++s) {
        playStep(static_cast<Step>(s));
        // An ASSERT in playStep leaves only that function, so without this check the later steps
        // would run on a broken state and bury the first failure.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void Level6Road::fillBoard() {
    // The k-th entry of kBoard belongs on the k-th board target, so the order of that table
    // decides which piece goes where.
    for (int k = 1; k <= 25; ++k)
        use(kBoard[static_cast<std::size_t>(k - 1)], "hitstobj" + std::to_string(kFirstBoardTarget - 1 + k));
}

void Level6Road::playStep(Step step) {
    switch (step) {
        case Drawer:
            visit("zoom1");
            visit("zoom2");
            solveDials("agepuz1", {2, 10, 3, 2});
            // The lock answers 100 ms after the last dial and leads back to the drawer's view by
            // itself; the other dial locks on this road need the same wait.
            advance(100);
            ASSERT_EQ(view(), "zoom3");
            take("tab.thing2");
            break;
        case ToyCar:
            visit("zoom4");
            visit("zoom5");
            solveDials("clrpuz2", {1, 4, 2, 3});
            advance(100);
            ASSERT_EQ(view(), "zoom6");
            take("car.thing3");
            break;
        case Lorry:
            visit("zoom7");
            visit("zoom8");
            solveDials("icepuz4", {3, 1, 2});
            advance(100);
            ASSERT_EQ(view(), "zoom9");
            take("lorry.thing4");
            break;
        case Card:
            visit("zoom16");
            solveWordSearch();
            // The word search takes longer to answer than the dials, 300 ms against 100.
            advance(300);
            ASSERT_EQ(view(), "zoom15");
            take("card.thing1");
            break;
        case BeeParts:
            visit("zoom10");
            take("thing5");
            visit("zoom11");
            ASSERT_TRUE(tap("van.yel"));
            take("van.thing6");
            take("van.thing7");
            visit("zoom12");
            ASSERT_TRUE(tap("rocka.rr"));
            take("rocka.thing8");
            break;
        case Bee:
            visit("zoom13");
            // Items 6, 8, 7 and 5 fill targets 1 to 4 in turn; the item numbers do not follow the
            // target numbers.
            use(6, "hitstobj1");
            use(8, "hitstobj2");
            use(7, "hitstobj3");
            use(5, "hitstobj4");
            advance(300);
            ASSERT_EQ(view(), "zoom14");
            take("fly.thing9");
            break;
        case BoxParts:
            visit("bg1");
            openPanel(1);
            ASSERT_TRUE(tap("panel1.obj1.yt"));
            use(2, "panel1.obj1.hitstobj5");
            use(9, "panel1.obj1.hitstobj6");
            use(3, "panel1.obj1.hitstobj7");
            use(4, "panel1.obj1.hitstobj8");
            // Waits for the box to move on to frame 2 while the panel is still open, so the step
            // ends on a settled box.
            advance(300);
            ASSERT_EQ(frame("panel1.obj1"), 2);
            closePanel(1);
            break;
        case BoxThings:
            openPanel(1);
            ASSERT_EQ(frame("panel1.obj1"), 2);
            ASSERT_TRUE(tap("panel1.obj1.mk"));
            for (int n = 10; n <= 20; ++n) take("panel1.obj1.thing" + std::to_string(n));
            // With all eleven things out, this close is what removes item 1 from the bar.
            closePanel(1);
            break;
        case Robot:
            visit("zoom21");
            use(10, "hitstobj9");
            // Two waits: after 1500 ms the view changes, and 1200 ms later stop_mc is gone. Only
            // then is robert.spd tapped.
            advance(1500);
            ASSERT_EQ(view(), "zoom22");
            advance(1200);
            ASSERT_FALSE(shown("stop_mc"));
            ASSERT_TRUE(tap("robert.spd"));
            take("head.thing21");
            break;
        case Hen:
            visit("zoom24");
            use(21, "hitstobj10");
            // Here the view changes first, after 300 ms, and stop_mc stays up for up to 1500 ms
            // more.
            advance(300);
            ASSERT_EQ(view(), "zoom25");
            advance(1500);
            ASSERT_FALSE(shown("stop_mc"));
            ASSERT_TRUE(tap("hen.pot"));
            take("dog.thing22");
            break;
        case ToolBox:
            visit("zoom27");
            use(22, "hitstobj11");
            advance(1200);
            ASSERT_FALSE(shown("stop_mc"));
            // Nine items, 23 to 31; item 23 is opened in the Notes step and leaves the bar when
            // the tin's lock is solved.
            for (int n = 23; n <= 31; ++n) take("box.thing" + std::to_string(n));
            break;
        case Pieces:
            visit("zoom28");
            take("thing32");
            visit("zoom29");
            ASSERT_TRUE(tap("paint.pt"));
            for (int n = 33; n <= 35; ++n) take("paint.thing" + std::to_string(n));
            visit("zoom30");
            take("thing36");
            take("thing37");
            visit("zoom31");
            take("thing38");
            visit("zoom36");
            take("thing39");
            break;
        case Notes:
            visit("bg1");
            openPanel(23);
            ASSERT_TRUE(tap("panel23.obj23.pep"));
            closePanel(23);
            openPanel(39);
            ASSERT_TRUE(tap("panel39.obj39.od"));
            closePanel(39);
            break;
        case Picture:
            // Reaching the view is the whole step, since nothing is taken or used there.
            visit("zoom20");
            break;
        case Board:
            visit("zoom32");
            fillBoard();
            // The board answers 300 ms after its last piece by changing to "zoom33", where item 40
            // lies.
            advance(300);
            ASSERT_EQ(view(), "zoom33");
            take("butter.thing40");
            break;
        case Tin:
            visit("bg1");
            openPanel(40);
            ASSERT_TRUE(tap("panel40.obj40.buy"));
            solveDials("panel40.obj40.carpuz5", {6, 9, 4, 5});
            // The wait has to come before the close, because closing within the lock's 100 ms
            // discards the solve and the dials start afresh.
            advance(100);
            take("panel40.obj40.thing41");
            closePanel(40);
            break;
        case Keypad:
            visit("zoom39");
            typeCode("4033");
            // No time is advanced: the last digit changes the view at once.
            ASSERT_EQ(view(), "zoom37");
            break;
        case Phone:
            visit("zoom38");
            use(41, "mob.hitstobj37");
            advance(600);
            ASSERT_EQ(view(), "zoom37");
            break;
    }
}

}  // namespace levels::level06::test
