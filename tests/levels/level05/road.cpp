/*
 * Plays the level through its controls, with taps, item uses and steps of the clock, in the order
 * of the Step enumerators. The loop in playTo hands each step to playStep, which has one case per
 * step. What one step leaves behind reaches the next through the room itself: the items in the
 * bar, the flags and the current view. A case therefore relies on the earlier ones having run;
 * TinPanel, for example, can use item 3 because Cup took it.
 */
#include "tests/levels/level05/road.h"

namespace levels::level05::test {

void Level5Road::playTo(Step last) {
    startLevel();
    // Counts from Clues, which is 1, so playTo(Cup) plays Clues, Drawer and Cup. The enumerators
    // must stay consecutive and in playing order.
    for (int s = Clues; s <= last; ++s) {
        playStep(static_cast<Step>(s));
        // A failed ASSERT inside playStep only returns from playStep. Without this check the next
        // step would run on a half-played level. The caller must check for the failure too, since
        // this return doesn't end the test.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void Level5Road::playStep(Step step) {
    switch (step) {
        case Clues:
            for (const char* v : {"zoom1", "zoom4", "zoom6"}) visit(v);
            break;
        case Drawer:
            visit("zoom2");
            solveDials("puzz1", {9, 5, 2, 6});
            advance(100);
            ASSERT_EQ(view(), "zoom3");
            take("table.thing1");
            break;
        case Cup:
            visit("zoom7");
            solveDials("clrpuzz3", {1, 3, 2, 4});
            advance(100);
            ASSERT_EQ(view(), "zoom8");
            take("cup.thing3");
            break;
        case BoxPanel:
            toWall();
            openPanel(1);
            ASSERT_TRUE(tap("panel1.obj1.bok"));
            solveDials("panel1.obj1.puzz2", {2, 4, 1, 3});
            advance(100);
            take("panel1.obj1.thing2");
            closePanel(1);
            break;
        case TinPanel:
            // Goes on from where BoxPanel closed panel 1, with item 2 in the bar.
            openPanel(2);
            ASSERT_TRUE(tap("panel2.obj2.jk"));
            use(3, "panel2.obj2.hitstobj1");
            advance(900);
            take("panel2.obj2.thing4");
            closePanel(2);
            break;
        case Dark:
            visit("zoom11");
            ASSERT_TRUE(tap("swit"));
            ASSERT_TRUE(tap("back_btn"));
            ASSERT_EQ(view(), "zoom36");
            use(4, "hitstobj2");
            ASSERT_TRUE(tap("sky1.tup.symb"));
            ASSERT_EQ(view(), "zoom15");
            break;
        case Light:
            visit("zoom11");
            // Dark pressed this switch once, so this second press brings the light back.
            ASSERT_TRUE(tap("swit"));
            ASSERT_EQ(flag("gap22"), 1);
            break;
        case Symbols:
            visit("zoom17");
            advance(300);
            for (int k = 1; k <= 5; ++k) ASSERT_TRUE(tap("ppo.s" + std::to_string(k)));
            advance(200);
            ASSERT_EQ(flag("gap18"), 1);
            break;
        case Chest:
            visit("zoom18");
            solveDials("puzz5", {8, 6, 4, 2});
            advance(100);
            ASSERT_TRUE(tap("toy.gip"));
            solveStrip();
            advance(300);
            ASSERT_EQ(view(), "zoom19");
            take("toy.swap.thing5");
            break;
        case Shake:
            visit("zoom21");
            use(5, "hitstobj3");
            advance(900);
            ASSERT_EQ(view(), "zoom22");
            ASSERT_TRUE(tap("home.shak"));
            advance(1800);
            take("home.thing6");
            break;
        case Hut:
            visit("zoom23");
            use(6, "hitstobj4");
            advance(1200 + 900);
            ASSERT_EQ(view(), "zoom24");
            take("hou.thing7");
            break;
        case Track:
            visit("zoom25");
            use(7, "hitstobj5");
            advance(3300);
            ASSERT_TRUE(tap("track.tty"));
            take("train.thing8");
            break;
        case Shelf:
            visit("zoom27");
            use(8, "hitstobj6");
            advance(1500);
            ASSERT_EQ(view(), "zoom28");
            take("boxx.thing9");
            take("boxx.thing10");
            break;
        case Car:
            visit("zoom29");
            // Shelf took items 9 and 10 together; item 10 is used first and item 9 waits in the
            // bar for Hole.
            use(10, "hitstobj7");
            ASSERT_TRUE(tap("pink.car"));
            advance(1500);
            break;
        case Hole:
            visit("zoom32");
            use(9, "hitstobj8");
            for (const char* b : {"hole.vpp", "hole.dd", "hole.bty", "hole.ren"}) ASSERT_TRUE(tap(b)) << b;
            ASSERT_EQ(view(), "zoom29");
            take("pink.thing11");
            break;
        case Door:
            visit("zoom35");
            use(11, "hitstobj9");
            advance(1200);
            ASSERT_EQ(view(), "zoom30");
            break;
    }
}

}  // namespace levels::level05::test
