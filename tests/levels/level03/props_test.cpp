// Level 3's props and locks: the drawer that closes and opens again, the three locks and their gates,
// the exit in four steps, and the first wall's start on every return.
#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

// Drives level 3 through clicks, flags and stepped time, then reads back frames, flags and views.
// SetUp starts the level for every test. The tests that loop over cases call bootGame(3) and
// startLevel again for each case, so that flags, bar items and running timers of one case can't
// reach the next.
class Level3PropsTest : public Level3Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startLevel()); }
    // Looks at the frame before each click, so a dial already on its target is left alone. The
    // limit of ten clicks turns a dial that never gets there into a failed assertion instead of an
    // endless loop. That assertion ends only this helper; the calling test runs on.
    void tapUntil(const std::string& dial, int target) {
        for (int i = 0; i < 10 && frame(dial) != target; ++i) click(dial);
        ASSERT_EQ(frame(dial), target) << dial;
    }
};

TEST_F(Level3PropsTest, TheLeftDrawerClosesAndOpensAgainInItsOwnViewOnly) {
    // d14 is the flag the "numbers" lock sets, so the drawer starts open at frame 2 without
    // solving that lock.
    room().setFlag("d14");
    enter("pg1");
    click("D.drawcol.drwclose");  // the wall's copy never reacts
    EXPECT_EQ(frame("D.drawcol"), 2);
    EXPECT_EQ(flag("z4"), 0);
    enter("zpg16");
    EXPECT_EQ(frame("drawcol"), 2);
    click("drawcol.drwclose");
    EXPECT_EQ(frame("drawcol"), 3);
    EXPECT_EQ(flag("z4"), 1);
    room().goBack();
    // The wall's copy follows the state set in the drawer's own view, though its own buttons
    // change nothing.
    EXPECT_EQ(frame("D.drawcol"), 3);
    click("D.drawcol.drwopen1");
    EXPECT_EQ(frame("D.drawcol"), 3);
    EXPECT_EQ(flag("z5"), 0);
    enter("zpg16");
    EXPECT_EQ(frame("drawcol"), 3) << "open from d14, then closed from z4";
    click("drawcol.drwopen1");
    EXPECT_EQ(frame("drawcol"), 2);
    EXPECT_EQ(flag("z5"), 1);
    room().goBack();
    // Now d14, z4 and z5 are all set, and z5 has to win over z4 when the view is built again.
    enter("zpg16");
    EXPECT_EQ(frame("drawcol"), 2) << "once reopened it is always shown open";
    EXPECT_TRUE(shown("drawcol.thinks28"));
}

struct Lock {
    const char* name;
    const char* view;
    const char* gate;
    // Each pair is a dial's clip path and the frame it must stop on.
    std::vector<std::pair<std::string, int>> dials;  // empty: the keypad
    const char* result;
};

// A right code before the gate opens nothing and leaves the lock live: solved again once the gate is
// set, it opens.
TEST_F(Level3PropsTest, EachLockOpensOnlyOnceItsGateIsSet) {
    for (const Lock& lock :
         {Lock{"numbers",
               "z17",
               "d12",
               {{"numbers.num1", 4}, {"numbers.num2", 10}, {"numbers.num3", 9}, {"numbers.num4", 8}},
               "d14"},
          Lock{"num_Mc", "z18", "d34", {{"num_Mc.n1", 8}, {"num_Mc.n2", 6}}, "d15"},
          Lock{"paswrd", "zpg32", "z3", {}, "z1"}}) {
        SCOPED_TRACE(lock.name);
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        enter(lock.view);
        const int ads = interstitials();
        auto solve = [&] {
            if (lock.dials.empty()) {
                // The keypad adds letters to what it already shows, so the second solve needs the
                // text of the first one cleared.
                click("paswrd.s13");
                for (const char* key : {"paswrd.s1", "paswrd.s2", "paswrd.s3", "paswrd.s4"}) click(key);
                EXPECT_EQ(clip("paswrd.text_mc").text(), "KIDS");
                return;
            }
            for (const auto& [dial, target] : lock.dials) tapUntil(dial, target);
        };
        solve();
        // Twice the 100 ms allowed for the opening below, so a late reaction to the ungated code
        // would show.
        advance(200);
        EXPECT_EQ(flag(lock.result), 0);
        EXPECT_EQ(view(), lock.view);
        EXPECT_EQ(interstitials(), ads) << "no advert before the gate";
        room().setFlag(lock.gate);
        // Moves the first dial one frame past its code, since solve() would otherwise find all
        // dials in place and click nothing. For "numbers" 4 % 10 + 1 gives 5, for "num_Mc" 8 gives
        // 9; the remainder makes a target of 10 wrap to 1.
        if (!lock.dials.empty()) tapUntil(lock.dials.front().first, lock.dials.front().second % 10 + 1);
        solve();
        advance(100);
        EXPECT_EQ(flag(lock.result), 1);
        EXPECT_EQ(interstitials(), ads + 1);
        // The keypad opens in its own view and offers item 27, while the two dial locks move the
        // room to zpg16.
        if (lock.dials.empty()) {
            EXPECT_EQ(frame("paswrd"), 2);
            click("paswrd.thinks27");
            EXPECT_EQ(room().inventory().slotOf(27), 1);
        } else {
            EXPECT_EQ(view(), "zpg16");
        }
    }
}

TEST_F(Level3PropsTest, AfterAWrongLetterOnlyTheKeypadsClearKeyHelps) {
    room().setFlag("z3");
    enter("zpg32");
    for (const char* key : {"paswrd.s1", "paswrd.s1", "paswrd.s2", "paswrd.s3", "paswrd.s4", "paswrd.s4"})
        click(key);
    EXPECT_EQ(clip("paswrd.text_mc").text(), "KKID");
    advance(200);
    EXPECT_EQ(flag("z1"), 0);
    click("paswrd.s13");
    EXPECT_EQ(clip("paswrd.text_mc").text(), "");
    for (const char* key : {"paswrd.s1", "paswrd.s2", "paswrd.s3", "paswrd.s4"}) click(key);
    advance(100);
    EXPECT_EQ(flag("z1"), 1);
    room().goBack();
    enter("zpg32");
    EXPECT_EQ(frame("paswrd"), 2) << "open on a later visit";
}

// From the key in the door lock: the back button goes at once, the door wall follows 400 ms later, the
// exit door opens 300 ms after that and the level-complete page shows 500 ms later, 1.2 s in all.
TEST_F(Level3PropsTest, TheExitTakesFourStepsAndEndsTheLevelOnce) {
    struct Case {
        const char* name;
        std::vector<const char*> meanwhile;  // pressed while the exit door opens
    };
    for (const Case& c : {Case{"staying", {}}, Case{"leaving by the floor", {"objhit1"}},
                          Case{"leaving by the code box", {"objhit2"}},
                          Case{"leaving and coming back", {"objhit1", "back_btn", "pghit13"}}}) {
        SCOPED_TRACE(c.name);
        bootGame(3);
        ASSERT_NO_FATAL_FAILURE(startLevel());
        give(27);
        enter("zpg34");
        const int saves = fakes().store.flushes();
        use(27, "lastDoor");
        EXPECT_EQ(flag("d81"), 1);
        EXPECT_FALSE(shown("back_btn"));
        // Each wait is split into all but its last millisecond and that last one, so a step that
        // comes early fails as well as one that comes late.
        advance(399);
        EXPECT_EQ(view(), "zpg34");
        advance(1);
        EXPECT_EQ(view(), "zpg33");
        EXPECT_EQ(frame("Door"), 2);
        EXPECT_FALSE(shown("objhit3"));
        // No time passes during these clicks, so they all fall at the start of the 300 ms and must
        // neither stop nor restart the remaining steps.
        for (const char* button : c.meanwhile) click(button);
        advance(299);
        EXPECT_TRUE(shown("invantory"));
        advance(1);
        EXPECT_FALSE(shown("invantory"));
        EXPECT_FALSE(shown("next_inv"));
        EXPECT_FALSE(shown("prev_inv"));
        EXPECT_FALSE(shown("back_btn"));
        EXPECT_FALSE(root->options().visible);
        EXPECT_TRUE(shown("stop_mc"));
        // The one save comes with the door's opening, 700 ms after the key; the same count is
        // checked again at the end.
        EXPECT_EQ(fakes().store.flushes(), saves + 1);
        advance(499);
        EXPECT_EQ(root->currentLabel(), "addlevel");
        advance(1);
        EXPECT_EQ(root->currentLabel(), "escapepage");
        EXPECT_EQ(fakes().store.flushes(), saves + 1) << "the level ends once";
    }
}

TEST_F(Level3PropsTest, TheDoorLockIsPassedOnceTheKeyHasTurned) {
    // d81 is the flag the key sets in the lock, so asking for zpg34 now lands on the door wall
    // instead.
    room().setFlag("d81");
    room().gotoView("zpg34");
    EXPECT_EQ(view(), "zpg33");
    EXPECT_FALSE(shown("objhit3"));
}

TEST_F(Level3PropsTest, EveryReturnToTheFirstWallStartsAgainWithoutASecondClockOrAnEmptyBar) {
    EXPECT_EQ(clip("next_inv").alpha, 0.5);
    EXPECT_EQ(clip("prev_inv").alpha, 0.5);
    EXPECT_TRUE(shown("down_hit"));
    EXPECT_TRUE(shown("up_hit"));
    // Kept to compare after the return: a clock started a second time would leave another value
    // here.
    const auto clock = root->tId(3);
    give(1);
    enter("zpg5");
    // These four are shown by hand so that the return to the wall has something to hide.
    clip("stop_mc").visible = true;
    clip("name_mc").visible = true;
    root->ophide().visible = true;
    root->stopPanel().visible = true;
    room().goBack();  // the blocker now covers the back button
    EXPECT_EQ(view(), "pg1");
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_FALSE(shown("name_mc"));
    EXPECT_FALSE(root->ophide().visible);
    EXPECT_FALSE(root->stopPanel().visible);
    EXPECT_EQ(root->tId(3), clock);
    EXPECT_EQ(room().inventory().slotOf(1), 1);
}

}  // namespace
}  // namespace levels::level03::test
