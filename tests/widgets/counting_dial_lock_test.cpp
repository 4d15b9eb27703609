// Counting dial locks: every member opened from its art's start frames, first without and then with its
// gates, with its results, its released item and its advert calls; the run counter's carry-over; the
// level-2, level-3 and level-12 departures; leaving before the results.
#include <string>
#include <vector>

#include "engine/names.h"
#include "widget_fixture.h"

namespace widgets::test {
namespace {

// One lock and what opening it must do. Both parameterised tests run on each row, so a new row
// needs at least two dials: the tests tap the second one after the solve.
struct CountingCase {
    const char* name;
    int level;
    const char* view;    // null: the lock stands in a room clip that `host` puts on frame 2
    const char* widget;  // path below the room
    std::string taps;    // what is tapped, below the widget: taps + k
    std::string dials;   // what turns, below the widget: dials + k
    // Entry k - 1 is the frame that dial k must show; controls are numbered from 1.
    std::vector<int> code;
    // Flags that must all be set for the code to open the lock; empty for a lock that opens on the
    // code alone.
    std::vector<const char*> gates;
    // The flag that is set once the delay has run out, not at the solving tap.
    const char* unlock;
    int releasedItem;  // 0: none
    const char* jump;  // null: the room stays in its view
    // Path of a clip that the results put on `frame`; null when there is none, and `frame` is then
    // not looked at.
    const char* frameOf;
    int frame;
    // Time from the solving tap to the results, checked to the last step: with 300, the flag is
    // still unset after 299 and set after 300.
    int delay;
    // The total, including the call at the solve: 1 means no further call, while the 2 of puzzleb4
    // means one more comes after it.
    int adverts;  // once the results are in
};

// Taps and dials share a path in every row but puzzled5, where buttons below `puz` turn dials
// below `puzz`. The tests wait 1000 to catch late or dropped results, so a delay in this table
// must stay below that.
const std::vector<CountingCase> kCases = {
    {"numberMode",
     3,
     "z17",
     "numbers",
     "num",
     "num",
     {4, 10, 9, 8},
     {"d12"},
     "d14",
     0,
     "zpg16",
     nullptr,
     0,
     100,
     1},
    {"numberMode2", 3, "z18", "num_Mc", "n", "n", {8, 6}, {"d34"}, "d15", 0, "zpg16", nullptr, 0, 100, 1},
    {"puzzle1",
     2,
     "w_puzzle1",
     "puzzle1",
     "s",
     "s",
     {1, 4, 6, 3, 2, 5},
     {"h13"},
     "ph10",
     13,
     "s5",
     nullptr,
     0,
     500,
     1},
    {"puzzle2",
     2,
     "w_puzzle2",
     "puzzle2",
     "s",
     "s",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {},
     "ph11",
     0,
     "s7",
     nullptr,
     0,
     500,
     1},
    {"puzzle3",
     2,
     "w_puzzle3",
     "puzzle3",
     "z",
     "z",
     {5, 1, 9, 3},
     {"ph26"},
     "ph27",
     0,
     "s13",
     nullptr,
     0,
     500,
     1},
    {"puzzle4",
     2,
     "w_puzzle4",
     "puzzle",
     "z",
     "z",
     {1, 3, 2, 4},
     {"h2"},
     "ph25",
     2,
     nullptr,
     "puzzle",
     2,
     500,
     1},
    {"puzzleb3",
     10,
     nullptr,
     "panel2_mc.box.puzzleb3",
     "z",
     "z",
     {5, 4, 3, 2},
     {"ph3", "ph4", "ph5", "ph6"},
     "opennumber",
     0,
     nullptr,
     "panel2_mc.box",
     3,
     300,
     1},
    {"puzzleb4",
     10,
     "s15",
     "puzzleb4",
     "z",
     "z",
     {8, 5, 9, 4},
     {"ph11"},
     "opendoor",
     9,
     "s16",
     nullptr,
     0,
     300,
     2},
    {"puzzlec1",
     11,
     "w_puzzlec1",
     "puzzlec1",
     "z",
     "z",
     {5, 4, 1, 3, 2},
     {"ph1"},
     "opencolor",
     0,
     nullptr,
     "panel1_mc.boxx",
     3,
     300,
     1},
    {"puzzlec2",
     11,
     "w_puzzlec2",
     "puzzlec2",
     "z",
     "z",
     {3, 5, 1, 3, 6, 4, 6},
     {"ph4"},
     "openfish",
     7,
     "s8",
     nullptr,
     0,
     300,
     1},
    // Q U I L L M A R
    {"puzzlec3",
     11,
     "w_puzzlec3",
     "puzzlec3",
     "z",
     "z",
     {17, 21, 9, 12, 12, 13, 1, 18},
     {"ph9"},
     "openletter",
     12,
     "s12",
     nullptr,
     0,
     300,
     1},
    {"puzzlec4",
     11,
     "w_puzzlec4",
     "puzzlec4",
     "z",
     "z",
     {5, 6, 4, 5},
     {"ph11", "ph12"},
     "openbutter",
     0,
     nullptr,
     "panel8_mc.bulbbox",
     3,
     300,
     1},
    {"puzzled1",
     12,
     "w_puzzled1",
     "puzzled1",
     "z",
     "z",
     {6, 10, 3},
     {"opennature"},
     "opennumber",
     0,
     "s7",
     nullptr,
     0,
     300,
     1},
    {"puzzled2",
     12,
     "w_puzzled2",
     "puzzled2",
     "z",
     "z",
     {3, 4, 1, 2},
     {"ph9"},
     "openlevel",
     0,
     "s11",
     nullptr,
     0,
     300,
     1},
    {"puzzled3",
     12,
     "w_puzzled3",
     "puzzled3",
     "z",
     "z",
     {1, 2, 3},
     {"ph13", "ph14", "ph15"},
     "opencoffee",
     4,
     "s13",
     nullptr,
     0,
     300,
     1},
    {"puzzled4",
     12,
     "w_puzzled4",
     "puzzled4",
     "z",
     "z",
     {4, 1, 2, 3},
     {"use4", "ph16"},
     "opencolors",
     7,
     "s15",
     nullptr,
     0,
     300,
     1},
    {"puzzled5",
     12,
     "w_puzzled5",
     "puzzled5",
     "puz.s",
     "puzz.z",
     {1, 4, 4, 4, 4, 4, 4, 4, 4},
     {},
     "openscinary",
     0,
     nullptr,
     "tv",
     4,
     300,
     1},
    {"puzzled6",
     12,
     "w_puzzled6",
     "puzzled6",
     "z",
     "z",
     {8, 10, 2},
     {"ph18"},
     "openjadi",
     10,
     nullptr,
     "panel4_mc.jadies",
     3,
     300,
     1},
    {"puzzlee1",
     13,
     "w_puzzlee1",
     "puzzlee1",
     "z",
     "z",
     {9, 4, 2, 6},
     {"use2"},
     "opennumber",
     0,
     "s9",
     nullptr,
     0,
     300,
     1},
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// bytes of the struct.
void PrintTo(const CountingCase& c, std::ostream* os) { *os << c.name; }

class CountingLocks : public WidgetTest, public ::testing::WithParamInterface<CountingCase> {
  protected:
    // The prefix may itself hold a dot, as "puz.s" does, and then leads one clip further down.
    std::string tapPath(int k) const {
        return std::string(GetParam().widget) + "." + engine::composeName(GetParam().taps, k);
    }
    std::string dialPath(int k) const {
        return std::string(GetParam().widget) + "." + engine::composeName(GetParam().dials, k);
    }
    // Taps control k until its dial shows `target`.
    void turn(int k, int target) {
        // A dial already on its target gets no tap. The limit ends the loop for a dial that never
        // turns; it must exceed the longest way round, 25 taps on a dial of 26 letters. The find()
        // guards against a lock that has left the tree.
        for (int i = 0; i < 30 && room->find(dialPath(k)) && frame(dialPath(k)) != target; ++i)
            tap(tapPath(k));
    }
    // Sets the dials in ascending order, so the code is complete only when the last dial that has
    // to move arrives. With the gates set, that tap is the solve.
    void setCode() {
        for (std::size_t k = 1; k <= GetParam().code.size(); ++k)
            turn(static_cast<int>(k), GetParam().code[k - 1]);
    }
    // Brings the lock up and waits out the delay before its controls answer. The base class's
    // turn() has to be named in full, here and in leave(), because turn(int, int) above hides it.
    void show() {
        const CountingCase& c = GetParam();
        if (c.view)
            enter(c.view);
        else
            WidgetTest::turn([&] { clip("panel2_mc.box").gotoAndStop(2); });
        advance(300);
    }
    // Takes the lock off the screen: its view is left, or its panel's box closed again.
    void leave() {
        if (GetParam().view)
            enter("bg1");
        else
            WidgetTest::turn([&] { clip("panel2_mc.box").gotoAndStop(1); });
    }
};

// With gates, the code is first made while they are unset, which must change nothing, and then
// made again with them set. Without gates, the first part is skipped. After the solve the results
// are checked on both sides of the delay.
TEST_P(CountingLocks, OpensOnTheTapThatMakesTheCodeWhileItsGatesHold) {
    const CountingCase& c = GetParam();
    openLevel(c.level);
    // Given up front, so that its absence from the bar at the end shows that the lock released it.
    if (c.releasedItem) giveItem(c.releasedItem);
    show();
    if (!c.gates.empty()) {
        setCode();
        // Longer than every delay in the table, so results that were wrongly scheduled would have
        // arrived by now.
        advance(1000);
        EXPECT_EQ(adverts(), 0) << "the code without the gates";
        EXPECT_FALSE(flag(c.unlock));
        // The controls are still wired: a code that fails on its gates must not use the lock up.
        EXPECT_TRUE(clip(tapPath(1)).handCursor);
        for (const char* g : c.gates) setFlag(g);
    }
    // A whole turn of the first dial; the tap that brings it back opens the lock.
    const int positions = clip(dialPath(1)).totalFrames();
    // One tap short of a whole turn. With gates, the dial stood on its target and now stands just
    // before it: on puzzlec3, 25 taps take 17 round to 16, and the next tap makes 17 again.
    // Without gates, the dial goes from its start to its last frame.
    for (int i = 1; i < positions; ++i) tap(tapPath(1));
    // With no gates nothing has been set yet, so the whole code is made here and its last tap
    // solves the lock.
    if (c.gates.empty()) setCode();
    EXPECT_EQ(adverts(), c.gates.empty() ? 1 : 0);
    // Setting the gates did not open the lock by itself; this tap, which completes the code again,
    // does.
    if (!c.gates.empty()) tap(tapPath(1));
    EXPECT_EQ(adverts(), 1) << "at the solve";
    EXPECT_FALSE(clip(tapPath(1)).handCursor);
    tap(tapPath(2));  // unwired: nothing turns
    EXPECT_EQ(frame(dialPath(2)), c.code[1]);

    advance(c.delay - 1);
    EXPECT_FALSE(flag(c.unlock));
    advance(1);
    EXPECT_TRUE(flag(c.unlock));
    if (c.releasedItem) {
        EXPECT_FALSE(inBar(c.releasedItem));
    }
    if (c.frameOf) {
        EXPECT_EQ(frame(c.frameOf), c.frame);
    }
    if (c.jump) {
        EXPECT_EQ(room->currentView(), c.jump);
    }
    // Leaves room for an advert call that follows the results, and for a surplus one to show up.
    advance(1000);
    EXPECT_EQ(adverts(), c.adverts);
}

TEST_P(CountingLocks, LeavingDuringTheDelayDropsTheResultsAndAFreshLockOpensAgain) {
    const CountingCase& c = GetParam();
    openLevel(c.level);
    for (const char* g : c.gates) setFlag(g);
    show();
    setCode();
    // Fatal, because without a solve there would be no pending results to drop and the checks
    // below would pass for nothing.
    ASSERT_EQ(adverts(), 1);
    // Needed for puzzleb3, which has no view of its own: leaving only closes its box, so the room
    // must stay where it was. The other rows go to bg1.
    const std::string view = room->currentView();
    leave();
    advance(1000);
    EXPECT_FALSE(flag(c.unlock));
    EXPECT_EQ(room->currentView(), c.view ? "bg1" : view);
    // Still only the call made at the solve; for puzzleb4 this shows that its second call is
    // dropped along with the results.
    EXPECT_EQ(adverts(), 1);

    show();
    EXPECT_EQ(frame(dialPath(1)), 1) << "a fresh lock shows the art's start frames";
    // The gates are still set from before, so the dials alone open the new lock.
    setCode();
    advance(c.delay);
    EXPECT_TRUE(flag(c.unlock));
}

// The name replaces the index in the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Members, CountingLocks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CountingLock : public WidgetTest {
  protected:
    // From frame 1, n taps show frame n + 1 as long as the dial does not wrap.
    void tapTimes(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) tap(path);
    }
};

TEST_F(CountingLock, TapsBeforeTheWiringDelayDoNothing) {
    openLevel(13);
    setFlag("use2");
    enter("w_puzzlee1");
    // One step short of the delay, so the two taps pin its exact end: the first is ignored and the
    // second turns the dial.
    advance(299);
    tap("puzzlee1.z1");
    EXPECT_EQ(frame("puzzlee1.z1"), 1);
    advance(1);
    tap("puzzlee1.z1");
    EXPECT_EQ(frame("puzzlee1.z1"), 2);
}

TEST_F(CountingLock, DialsWrapFromTheirLastPosition) {
    openLevel(11);
    enter("w_puzzlec3");
    advance(300);
    // From frame 1, 25 taps reach the last of the 26 positions; the tap after them must give 1,
    // not 27.
    tapTimes("puzzlec3.z1", 25);
    EXPECT_EQ(frame("puzzlec3.z1"), 26);
    tap("puzzlec3.z1");
    EXPECT_EQ(frame("puzzlec3.z1"), 1);
}

TEST_F(CountingLock, ARoomLockWhoseGateComesLateOpensOnlyWhenATapMakesTheCodeAgain) {
    openLevel(2);
    giveItem(13);
    enter("w_puzzle1");
    advance(300);
    const std::vector<int> code{1, 4, 6, 3, 2, 5};
    for (int k = 1; k <= 6; ++k)
        turnTo("puzzle1.s" + std::to_string(k), code[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(adverts(), 0);
    setFlag("h13");     // item 13's panel opened from the bar, without leaving the view
    tap("puzzle1.s6");  // moves a dial off its target: no solve, whatever the counter held
    EXPECT_EQ(adverts(), 0);
    // The dial has six positions: the tap above took it from 5 to 6, and these five go 1, 2, 3, 4,
    // 5.
    tapTimes("puzzle1.s6", 5);  // back on 5
    EXPECT_EQ(adverts(), 1);
    advance(500);
    EXPECT_TRUE(flag("ph10"));
    EXPECT_FALSE(inBar(13));
    EXPECT_EQ(room->currentView(), "s5");
}

TEST_F(CountingLock, ALevelThreeCodeBeforeItsClueLeavesTheLockLive) {
    openLevel(3);
    enter("z18");
    // No wait is needed after entering, unlike in the locks with a wiring delay: these dials
    // answer at once.
    tapTimes("num_Mc.n1", 7);
    tapTimes("num_Mc.n2", 5);  // 8, 6: the code, but `d34` is not set
    advance(1000);
    EXPECT_EQ(adverts(), 0);
    EXPECT_TRUE(clip("num_Mc.n1").handCursor);
    setFlag("d34");
    // A whole turn of the ten positions, from 6 round to 6, so only the tenth tap makes the code.
    // The single advert call also shows that none of the nine on the way solved it.
    tapTimes("num_Mc.n2", 10);
    EXPECT_EQ(adverts(), 1);
    advance(100);
    EXPECT_TRUE(flag("d15"));
    EXPECT_EQ(room->currentView(), "zpg16");
}

TEST_F(CountingLock, LevelThreeDialsAnswerAClickOnly) {
    openLevel(3);
    enter("z18");
    // Pressed and released by hand, since tap() would do both on the dial. The release, 200 away
    // on both axes, falls outside it, and the press alone must not turn it.
    engine::Point centre = clip("num_Mc.n1").stageBounds().centre();
    runtime->pointerDown(centre);
    runtime->pointerUp({centre.x + 200, centre.y + 200});  // released elsewhere
    EXPECT_EQ(frame("num_Mc.n1"), 1);
    tap("num_Mc.n1");
    EXPECT_EQ(frame("num_Mc.n1"), 2);
}

TEST_F(CountingLock, NumberModeTwoSolvesOnEitherDial) {
    struct Case {
        int n1, n2;
        const char* tapped;
    };
    // Each case stands one tap short of the code 8, 6 on a different dial: 7, 6 needs the first
    // and 8, 5 the second. The solve must not depend on which dial is tapped last.
    for (const Case& c : {Case{7, 6, "num_Mc.n1"}, Case{8, 5, "num_Mc.n2"}}) {
        openLevel(3);
        setFlag("d34");
        enter("z18");
        tapTimes("num_Mc.n1", c.n1 - 1);
        tapTimes("num_Mc.n2", c.n2 - 1);
        // Compared as a difference, so the check does not depend on calls counted in an earlier
        // pass of the loop.
        const int before = adverts();
        tap(c.tapped);
        EXPECT_EQ(adverts(), before + 1) << c.tapped;
    }
}

TEST_F(CountingLock, TheBoxLockOfLevelTwoShowsItsOpenFrameOnceOpened) {
    openLevel(2);
    // The flag that solving puzzle4 sets; set before entering, it stands for a lock opened on an
    // earlier visit.
    setFlag("ph25");
    enter("w_puzzle4");
    EXPECT_EQ(frame("puzzle"), 2) << "opened before: frame 2 at once";
    advance(300);
    // Checked after the wiring delay has passed too: the open frame holds no dials, so nothing is
    // left to wire.
    EXPECT_EQ(room->find("puzzle.z1"), nullptr);
    EXPECT_TRUE(clip("puzzle.object12").visible);
    tap("puzzle.object12");
    EXPECT_TRUE(flag("n12"));
    EXPECT_TRUE(inBar(12));
    // Leaving and coming back shows the box anew, so the item's absence has to come from what was
    // remembered, not from the clip that was tapped.
    enter("bg1");
    enter("w_puzzle4");
    EXPECT_FALSE(clip("puzzle.object12").visible) << "taken: hidden";
}

}  // namespace
}  // namespace widgets::test
