// Level 4's views: which controls answer a press-down and which a click, the wall switches, and back,
// which always leads to the close-up's fixed parent.
#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

// Starts each test on "bg1" with the room running; `PressCase` callbacks take this type and use
// its public helpers.
class Level4NavigationTest : public Level4Test {
  protected:
    void SetUp() override { startLevel(); }
};

// One control and the event it must answer. `ready` brings a fresh level to the point where the
// control can be pressed, and `done` reads the effect that tells whether it has acted.
struct PressCase {
    const char* what;
    std::function<void(Level4NavigationTest&)> ready;
    const char* control;
    // Decides what `done` must return after a press released elsewhere; when false, the row goes
    // on to a full click.
    bool onPressDown;  // false: on a click only
    std::function<bool(Level4NavigationTest&)> done;
};

struct PressCase;

// A press released off the control separates the two kinds: a control bound to the press-down has
// acted by then, one bound to the click has not. The second kind is then tapped in full, which
// also shows that the aborted press did no lasting harm to it.
TEST_F(Level4NavigationTest, EachKindOfControlAnswersItsOwnEvent) {
    // Both makers return a closure that keeps the label's pointer, not a copy of the text. That
    // holds for string literals, which live as long as the program; a temporary string's buffer
    // would be gone by the time the row runs.
    auto goTo = [](const char* label) {
        return [label](Level4NavigationTest& t) { t.room().gotoView(label); };
    };
    auto viewIs = [](const char* label) {
        return [label](Level4NavigationTest& t) { return t.view() == label; };
    };
    const std::vector<PressCase> cases{
        {"a wall hotspot", [](Level4NavigationTest&) {}, "hit3", true, viewIs("zoom6")},
        {"the wall switch", [](Level4NavigationTest&) {}, "next_btn", true, viewIs("bg2")},
        {"the back button", goTo("zoom6"), "back_btn", true, viewIs("bg1")},
        {"a close-up's hotspot", goTo("zoom6"), "hitr4", false, viewIs("zoom41")},
        {"the table's hotspot", goTo("zoom2"), "boathit1", true, viewIs("zoom47")},
        {"the dock's hotspot", goTo("zoom9"), "boathit", true, viewIs("zoom37")},
        {"a thing", goTo("zoom40"), "thing28", true,
         [](Level4NavigationTest& t) { return t.slotOf(28) > 0; }},
        {"a button thing", [](Level4NavigationTest&) {}, "ak.thing11", true,
         [](Level4NavigationTest& t) { return t.flag("gcout") == 1; }},
        {"an item", [](Level4NavigationTest& t) { t.room().takeItem(3); }, "storagedevice.obj3", true,
         [](Level4NavigationTest& t) { return t.room().heldItem() == 3; }},
        {"a widget's dial", goTo("zoom23"), "sol6.numb.q1", true,
         [](Level4NavigationTest& t) { return t.frame("sol6.numb.q1") == 2; }},
        {"the rocket's part", goTo("zoom8"), "rock.rocket.r1", true,
         [](Level4NavigationTest& t) { return t.frame("rock.rocket.r1") == 2; }},
        {"the cycle", goTo("zoom26"), "cycle.cycle1", true,
         [](Level4NavigationTest& t) { return t.flag("open4") == 1; }},
        {"the doll", goTo("zoom4"), "ty.doll", true,
         [](Level4NavigationTest& t) { return t.flag("open19") == 1; }},
        {"a use target",
         [](Level4NavigationTest& t) {
             // The item has to be held when the target is pressed, so it is taken, the view
             // entered, and the item selected last.
             t.room().takeItem(33);
             t.room().gotoView("zoom43");
             t.select(33);
         },
         "hitstobj17", false, [](Level4NavigationTest& t) { return t.flag("use27") == 1; }},
        {"a close button",
         [](Level4NavigationTest& t) {
             t.room().takeItem(1);
             t.openPanel(1);
         },
         "closeMc1", false, [](Level4NavigationTest& t) { return t.flag("pan1") == 1; }},
        {"a board tile",
         [](Level4NavigationTest& t) {
             // With every tile on its own number the board is solved but not yet tested; the first
             // click on a tile does that and sets "open14", so the flag tells a click from a mere
             // press-down.
             t.room().gotoView("zoom12");
             for (int k = 1; k <= 9; ++k) t.room().childToFrame("puzzball.ballpuz.pp" + std::to_string(k), k);
         },
         "ballpuz.pp1", false, [](Level4NavigationTest& t) { return t.flag("open14") == 1; }},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows change views, flags and the bar, so each gets a new game before its own `ready`.
        restart();
        startLevel();
        c.ready(*this);
        ASSERT_TRUE(pressOnly(c.control));
        // Equality checks both directions: a press-down control that stays idle fails, and so does
        // a click control that acts too early.
        EXPECT_EQ(c.done(*this), c.onPressDown) << "after a press-down";
        if (!c.onPressDown) {
            ASSERT_TRUE(tap(c.control));
            EXPECT_TRUE(c.done(*this)) << "after a click";
        }
    }
}

// Goes from "bg1" to "bg2", into a close-up and back again, reading the three buttons at each
// stop. A wall shows just the switch to the other wall, and a close-up just the back button.
TEST_F(Level4NavigationTest, TheWallSwitchesShowOnTheirWallsOnlyAndBackOnlyOnCloseUps) {
    EXPECT_TRUE(shown("next_btn"));
    EXPECT_FALSE(shown("prev_btn"));
    EXPECT_FALSE(shown("back_btn"));
    ASSERT_TRUE(tap("next_btn"));
    EXPECT_FALSE(shown("next_btn"));
    EXPECT_TRUE(shown("prev_btn"));
    EXPECT_FALSE(shown("back_btn"));
    // This "hit3" is the one on "bg2"; names are looked up among the shown clips, so it is not the
    // hotspot that leads from "bg1" to "zoom6".
    ASSERT_TRUE(tap("hit3"));
    EXPECT_FALSE(shown("next_btn"));
    EXPECT_FALSE(shown("prev_btn"));
    EXPECT_TRUE(shown("back_btn"));
    ASSERT_TRUE(tap("back_btn"));
    // This tap works only if back has returned to "bg2", since the button is hidden on "bg1" and
    // on close-ups.
    ASSERT_TRUE(tap("prev_btn"));
    EXPECT_EQ(view(), "bg1");
}

// Two close-ups are opened from "zoom6": "zoom5" goes back to "bg1", past the view it came from,
// while "zoom38" goes back to "zoom6". Back therefore follows a parent fixed per view and not the
// path taken.
TEST_F(Level4NavigationTest, BackLeadsToTheCloseUpsOwnParentWhicheverWayItWasReached) {
    ASSERT_TRUE(tap("hit3"));
    ASSERT_TRUE(tap("hitr1"));
    EXPECT_EQ(view(), "zoom5");
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1") << "zoom5's parent, though it was opened from zoom6";
    // Starts again from "bg1", where the back from "zoom5" has ended; "hit3" leads to "zoom6" once
    // more.
    ASSERT_TRUE(tap("hit3"));
    ASSERT_TRUE(tap("hitr3"));
    EXPECT_EQ(view(), "zoom38");
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "zoom6");
    // The second back starts at "zoom6" and leads to its own parent, the wall, where the button
    // disappears.
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1");
    EXPECT_FALSE(shown("back_btn"));
}

}  // namespace
}  // namespace levels::level04::test
