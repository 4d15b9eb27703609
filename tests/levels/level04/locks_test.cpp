// Level 4's locks: the locker rule with its copies, the eleven dial widgets as the room meets them, the
// rocket and the book-key lock of the room's own, and back after a widget's jump.
#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

// Helpers for the lock tests. They jump straight to a view with `gotoView` instead of walking
// there, but turn dials by real taps, since the locks are matched as the dials are tapped.
class Level4LocksTest : public Level4Test {
  protected:
    void SetUp() override { startLevel(); }
    // Enters the view afresh, through another one when it is showing.
    void enter(const std::string& label) {
        // Lockers and copies take up their state on entry, so a view already showing has to be
        // left first. "zoom42" serves as the detour, and "bg2" when "zoom42" itself is wanted.
        if (view() == label) room().gotoView(label == "zoom42" ? "bg2" : "zoom42");
        room().gotoView(label);
    }
    // Taps a dial until it shows `target`.
    void turnTo(const std::string& dial, int target) {
        // A dial already on its target gets no tap, so this alone may not cause a fresh match.
        // Thirty taps bound the search for a frame the dial never shows.
        for (int guard = 0; guard < 30 && frame(dial) != target; ++guard) ASSERT_TRUE(tap(dial));
        ASSERT_EQ(frame(dial), target) << dial;
    }
    void turnAll(const std::vector<std::string>& dials, const std::vector<int>& code) {
        // The dials are set in order, and `code` needs at least as many entries as `dials`.
        for (std::size_t i = 0; i < dials.size(); ++i) ASSERT_NO_FATAL_FAILURE(turnTo(dials[i], code[i]));
    }
    // Around once: every frame and back to the one it shows.
    void turnAround(const std::string& dial) {
        // One tap per frame: a dial of 10 frames showing 7 passes 8, 9, 10, 1 and so on, and the
        // tenth tap lands on 7 again. Used on a dial of a finished code, it breaks the code and
        // completes it anew, which makes the lock check itself again.
        const int total = clip(dial).totalFrames();
        for (int i = 0; i < total; ++i) ASSERT_TRUE(tap(dial));
    }
};

// A clip in another view that has to show the same frame as the locker.
struct Copy {
    const char* view;
    const char* path;
};

// One locker: its view and clip, the hotspot shown only while it is locked, the flag that unlocks
// it, the item inside and the copies elsewhere. The item's clip is the locker's path plus "thing"
// and the number, as in "keybox.thing19".
struct LockerCase {
    const char* view;
    const char* locker;
    const char* hotspot;
    const char* unlock;
    int item;
    std::vector<Copy> copies;
};

// A locker shows frame 1 while locked, 2 open and 3 shut. Each row goes through 1, 2, 3, 2, 3,
// with the copies compared at the locked, first open and final shut stages. All rows share one
// game, so flags set and items taken by earlier rows stay in force.
TEST_F(Level4LocksTest, ALockerOpensWithItsFlagThenShutsAndOpensAtEachPressAndItsCopiesFollow) {
    const LockerCase cases[] = {
        {"zoom2", "tble1.tablezoom.tablezoom1", "boathit1", "open1", 12, {{"bg1", "birrow.draws.draw1"}}},
        {"zoom5",
         "al.antenalocker",
         "hitp1",
         "open13",
         4,
         {{"bg1", "birrow.vv"}, {"zoom6", "bg1zoom.inlocker"}}},
        {"zoom6", "bg1zoom.birrow", "hitr2", "open8", 3, {{"bg1", "birrow.bb"}}},
        {"zoom7", "locker2", "hitrr2", "open2", 24, {{"bg1", "birrow.bb2"}}},
        {"zoom7", "keybox", "hitrr1", "open9", 19, {{"bg1", "birrow.bb1"}}},
        {"zoom15", "plocker.pianolocker2.pp", "ht1", "open11", 16, {{"bg1", "birrow.draws.pp"}}},
        {"zoom16",
         "pianolocker1.pianolocker.pianolocker2.pianolocker3",
         "ht2",
         "open10",
         25,
         {{"bg1", "birrow.draws.pianolocker3"}}},
        {"zoom17", "gg.pianolocker2.ggg", "ht3", "open12", 18, {{"bg1", "birrow.draws.ggg"}}},
        {"zoom26", "ttable.tablelocker", "htt3", "open7", 17, {{"bg2", "ttable.tablelocker"}}},
        {"zoom32",
         "handlocker1.handlocker2",
         "htt1",
         "open16",
         5,
         {{"bg2", "bblue.handlocker2"}, {"zoom42", "bblue1.handlocker2"}}},
    };
    for (const LockerCase& c : cases) {
        SCOPED_TRACE(c.locker);
        auto copiesShow = [&](int f) {
            for (const Copy& copy : c.copies) {
                // Looking at a copy moves the room to the copy's view; the caller has to enter the
                // locker's view again before touching the locker.
                enter(copy.view);
                EXPECT_EQ(frame(copy.path), f) << copy.view << " " << copy.path;
                EXPECT_FALSE(clip(copy.path).handCursor) << "a copy takes no press";
            }
        };
        const std::string thing = std::string(c.locker) + ".thing" + std::to_string(c.item);
        enter(c.view);
        EXPECT_EQ(frame(c.locker), 1);
        EXPECT_TRUE(shown(c.hotspot));
        copiesShow(1);
        // The flag is set directly, so the widget that normally sets it plays no part here.
        room().setFlag(c.unlock);
        enter(c.view);
        EXPECT_EQ(frame(c.locker), 2);
        EXPECT_FALSE(shown(c.hotspot));
        copiesShow(2);
        // The copies left another view showing, so this is a new entry; the locker is still on
        // frame 2 and its item can be taken.
        enter(c.view);
        ASSERT_TRUE(tap(thing));
        EXPECT_GT(slotOf(c.item), 0);
        ASSERT_TRUE(tap(c.locker));
        EXPECT_EQ(frame(c.locker), 2) << "its press toggles only from the next entry on";
        // Entering anew shuts the opened locker: it went from 2 to 3 without a press, and from
        // here each press flips it between 3 and 2.
        enter(c.view);
        EXPECT_EQ(frame(c.locker), 3);
        EXPECT_FALSE(shown(c.hotspot));
        ASSERT_TRUE(tap(c.locker));
        EXPECT_EQ(frame(c.locker), 2);
        EXPECT_FALSE(shown(thing)) << "taken";
        ASSERT_TRUE(tap(c.locker));
        EXPECT_EQ(frame(c.locker), 3);
        copiesShow(3);
        walk("bg1");
    }
}

// One dial widget with its solution. `gate` is the flag that must be set before the right code
// counts, `sets` the flag the opening raises, `jump` the view it leads to, and `delay` the time
// between match and opening. `live` is only checked for rows with a delay, where there is time to
// tap in between.
struct WidgetCase {
    const char* view;
    const char* widget;
    std::vector<std::string> dials;
    std::vector<int> code;
    const char* gate;
    const char* sets;
    int released;  // the item its hook takes out of the bar; 0: none
    const char* jump;
    const char* backTo;  // the parent of the jump's view
    engine::Millis delay;
    bool live;  // the dials answer after the match
};

// Numbers the names from 1: `dials("sol3.s", 5)` gives "sol3.s1" to "sol3.s5".
std::vector<std::string> dials(const std::string& prefix, int count) {
    std::vector<std::string> d;
    for (int k = 1; k <= count; ++k) d.push_back(prefix + std::to_string(k));
    return d;
}

// Each row first dials the right code with the gate clear and expects nothing, then sets the gate
// and makes the code match again. From there it follows the delay, the flag, the jump, the advert,
// the released item and the way back.
TEST_F(Level4LocksTest, EachWidgetWaitsForItsGateThenOpensAsItsRowSays) {
    const WidgetCase cases[] = {
        {"zoom14",
         "rainbowpuz",
         dials("rainbowpuz.v", 7),
         {7, 6, 3, 9, 5, 8, 4},
         "pan8",
         "open13",
         0,
         "zoom5",
         "bg1",
         300,
         false},
        {"zoom18",
         "sol2",
         dials("sol2.toycolor.toycolor1.g", 4),
         {4, 7, 5, 2},
         "pan11",
         "open12",
         20,
         "zoom17",
         "bg1",
         0,
         true},
        {"zoom19",
         "sol3",
         dials("sol3.s", 5),
         {4, 5, 3, 2, 1},
         "pan7",
         "open11",
         0,
         "zoom15",
         "bg1",
         300,
         true},
        {"zoom20",
         "sol4",
         dials("sol4.lh", 5),
         {2, 1, 5, 4, 6},
         "pan14",
         "open10",
         0,
         "zoom16",
         "bg1",
         0,
         true},
        {"zoom22",
         "sol5",
         dials("sol5.kb", 4),
         {2, 2, 1, 6},
         "pan6",
         "open9",
         23,
         "zoom7",
         "bg1",
         300,
         false},
        {"zoom23",
         "sol6",
         dials("sol6.numb.q", 4),
         {5, 4, 5, 4},
         "pan5",
         "open8",
         0,
         "zoom6",
         "bg1",
         500,
         false},
        {"zoom34",
         "sol7",
         dials("sol7.cb", 4),
         {2, 8, 1, 4},
         "pan10",
         "open16",
         8,
         "zoom32",
         "zoom42",
         0,
         true},
        {"zoom35",
         "sol8",
         dials("sol8.gt", 4),
         {3, 3, 1, 10},
         "pan4",
         "open7",
         27,
         "zoom26",
         "bg2",
         300,
         false},
        {"zoom37",
         "sol9",
         dials("sol9.bt", 4),
         {3, 2, 4, 1},
         "open4",
         "open5",
         0,
         "zoom9",
         "zoom42",
         0,
         true},
        {"zoom46",
         "sol10",
         dials("sol10.kb", 4),
         {2, 10, 10, 2},
         "pan2",
         "open2",
         22,
         "zoom7",
         "bg1",
         300,
         false},
        {"zoom47",
         "sol11",
         dials("sol11.fkb", 4),
         {8, 7, 7, 10},
         "pan1",
         "open1",
         1,
         "zoom2",
         "bg1",
         300,
         false},
    };
    for (const WidgetCase& c : cases) {
        SCOPED_TRACE(c.widget);
        // A new game for each row, because several widgets jump to the same view and the flags and
        // items of one row would reach into the next.
        restart();
        startLevel();
        // Item 3 is released by no row. It is put in the bar to show, at the end, that the opening
        // takes out its own item and leaves the others.
        room().takeItem(3);
        if (c.released != 0) room().takeItem(c.released);
        enter(c.view);
        const int ads = interstitials();
        turnAll(c.dials, c.code);
        EXPECT_EQ(flag(c.sets), 0) << "the gate is clear";
        EXPECT_EQ(view(), c.view);
        room().setFlag(c.gate);
        // Setting the gate alone does not test the dials; a tap must do it. For "sol6", whose code
        // is 5 4 5 4, the second dial goes once around from 4 to 4, and only its last tap restores
        // the code.
        turnAround(c.dials[1]);  // the last tap of the round fits again
        if (c.delay > 0) {
            EXPECT_EQ(interstitials(), ads + 1) << "the advert at the match";
            EXPECT_EQ(flag(c.sets), 0);
            const int shows = frame(c.dials.back());
            // A tap between match and opening: a live widget's dial moves on, a dead one's stays.
            // Either way the opening already under way has to come, as the checks after the wait
            // show.
            ASSERT_TRUE(tap(c.dials.back()));
            EXPECT_EQ(frame(c.dials.back()) != shows, c.live);
            // Stops one millisecond short of the delay, so the view must not have changed yet; the
            // next millisecond brings the jump.
            wait(c.delay - 1);
            EXPECT_EQ(view(), c.view);
            wait(1);
        }
        EXPECT_EQ(flag(c.sets), 1);
        EXPECT_EQ(view(), c.jump);
        // Still a single advert: rows with a delay had it at the match, and rows without one get
        // it in the same tap that opens.
        EXPECT_EQ(interstitials(), ads + 1);
        if (c.released != 0) {
            EXPECT_EQ(slotOf(c.released), 0);
        }
        EXPECT_GT(slotOf(3), 0);
        ASSERT_TRUE(tap("back_btn"));
        EXPECT_EQ(view(), c.backTo) << "back from the widget's jump leads to the widget's grandparent";
    }
}

// The outer dials s1 and s5 count as right on frame 1 as well as on 4, so four codes open the
// lock. The second half lets a second match fall into the delay of the first.
TEST_F(Level4LocksTest, Sol3TakesEitherFaceOnItsOuterDialsAndMatchesAgainDuringItsDelay) {
    for (auto [first, last] : std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {4, 1}, {4, 4}}) {
        SCOPED_TRACE(std::to_string(first) + " . . . " + std::to_string(last));
        restart();
        startLevel();
        room().setFlag("pan7");
        enter("zoom19");
        turnAll(dials("sol3.s", 5), {first, 5, 3, 2, last});
        wait(300);
        EXPECT_EQ(flag("open11"), 1);
        EXPECT_EQ(view(), "zoom15");
    }
    restart();
    startLevel();
    room().setFlag("pan7");
    enter("zoom19");
    const int ads = interstitials();
    turnAll(dials("sol3.s", 5), {1, 5, 3, 2, 1});
    EXPECT_EQ(interstitials(), ads + 1);
    wait(100);
    // From 1 the dial passes 2 and 3, which do not fit, and matches at 4. This second match comes
    // 100 ms after the first and counts its own advert.
    turnTo("sol3.s1", 4);  // the live dials fit again: a second match
    EXPECT_EQ(interstitials(), ads + 2);
    // Completes 300 ms since the first match, which makes the jump. The second match would be due
    // 100 ms later, when "zoom19" is no longer showing.
    wait(200);
    EXPECT_EQ(view(), "zoom15");
    // The second match's result finds the widget gone with its view.
    wait(1000);
    EXPECT_EQ(view(), "zoom15");
    EXPECT_EQ(interstitials(), ads + 2);
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1");
}

// The opening runs on a timer of its own: dial with the flag clear, set the flag, match, leave the
// view, and the rocket must still open.
TEST_F(Level4LocksTest, TheRocketWaitsForItsPosterThenOpens300MsLaterWhereverThePlayerIs) {
    enter("zoom8");
    const std::vector<std::string> parts = dials("rock.rocket.r", 3);
    turnAll(parts, {2, 1, 3});
    // The code 2 1 3 is right, yet with "pan9" clear even the full delay brings nothing.
    wait(300);
    EXPECT_EQ(flag("open15"), 0);
    room().setFlag("pan9");
    const int ads = interstitials();
    // The middle part goes around and back to 1, so its last tap is the first match made with the
    // flag set.
    turnAround("rock.rocket.r2");
    EXPECT_FALSE(clip("rock.rocket.r1").handCursor) << "the parts are done";
    ASSERT_TRUE(tap("rock.rocket.r1"));
    EXPECT_EQ(frame("rock.rocket.r1"), 2);
    EXPECT_EQ(interstitials(), ads) << "the advert waits for the opening";
    ASSERT_TRUE(tap("back_btn"));  // leaving within the 300 ms
    EXPECT_EQ(view(), "zoom42");
    wait(300);
    EXPECT_EQ(flag("open15"), 1);
    EXPECT_EQ(interstitials(), ads + 1);
    EXPECT_EQ(frame("dollbox.rocket"), 1) << "the shelf's copy follows at its next entry";
    // "zoom42" is already showing, so `enter` leaves by "bg2" and comes back; only that new entry
    // moves the copy to frame 2.
    enter("zoom42");
    EXPECT_EQ(frame("dollbox.rocket"), 2);
    enter("zoom8");
    EXPECT_EQ(frame("rock.rocket"), 2);
    EXPECT_TRUE(shown("rock.rocket.thing23"));
}

// Here the flag is set before the first tap, so the last part's arrival on 3 is the match.
// Checking at 299 and 300 ms pins the delay exactly.
TEST_F(Level4LocksTest, TheRocketOpensInItsViewWhenThePlayerStays) {
    room().setFlag("pan9");
    enter("zoom8");
    turnAll(dials("rock.rocket.r", 3), {2, 1, 3});
    wait(299);
    EXPECT_EQ(frame("rock.rocket"), 1);
    wait(1);
    EXPECT_EQ(frame("rock.rocket"), 2);
}

// Unlike the dial widgets with a delay, this lock acts within the solving tap: flags, released
// item and frame are read with no wait in between. Item 7 goes into the bar first so that its
// removal can be seen.
TEST_F(Level4LocksTest, TheBookKeyLockReleasesItemSevenAtTheSolvingPressWithoutAnAdvert) {
    room().takeItem(7);
    enter("zoom38");
    const std::vector<std::string> wheels = dials("keypuzle.kp", 5);
    turnAll(wheels, {4, 3, 2, 1, 5});
    EXPECT_EQ(flag("open3"), 0) << "the doll's card not read";
    room().setFlag("pan3");
    const int ads = interstitials();
    // The first wheel goes around to 4 again, completing 4 3 2 1 5 with "pan3" now set.
    turnAround("keypuzle.kp1");
    EXPECT_EQ(flag("open3"), 1);
    EXPECT_EQ(flag("ff3"), 1);
    EXPECT_EQ(slotOf(7), 0);
    EXPECT_EQ(frame("keypuzle"), 2);
    EXPECT_EQ(interstitials(), ads);
    // The book's box: its advert comes with every arrival of this book on its open frame once it is open.
    ASSERT_TRUE(tap("keypuzle.bookkeybox.boxhiter"));
    EXPECT_EQ(flag("open6"), 1);
    EXPECT_EQ(interstitials(), ads);
    // The box was opened without an advert while "zoom38" was showing; the fresh entry through
    // "zoom42" is what adds one.
    enter("zoom38");
    EXPECT_EQ(frame("keypuzle.bookkeybox"), 2);
    EXPECT_EQ(interstitials(), ads + 1);
    enter("zoom6");
    EXPECT_EQ(frame("keypuzle"), 2);
    EXPECT_EQ(frame("keypuzle.bookkeybox"), 2);
    EXPECT_EQ(interstitials(), ads + 1) << "the other twin calls nothing";
}

// One tap is enough, with no code and no gate. The flag it sets, "open4", is the one the "sol9"
// widget in "zoom37" waits for.
TEST_F(Level4LocksTest, TheCycleOpensTheBoatLockWithoutAnAdvert) {
    const int ads = interstitials();
    enter("zoom26");
    ASSERT_TRUE(tap("cycle.cycle1"));
    EXPECT_EQ(flag("open4"), 1);
    EXPECT_EQ(frame("cycle"), 2);
    EXPECT_EQ(interstitials(), ads);
    walk("bg2");
    EXPECT_EQ(frame("cy"), 2);
}

}  // namespace
}  // namespace levels::level04::test
