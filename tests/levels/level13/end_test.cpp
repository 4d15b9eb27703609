// Level 13's end: 1400 ms from the door knob to the totals page behind the blocker, the back button and
// the options button gone from the end frame, no press changing anything; the options panel opened
// during the door and closed on the totals page starts no clock; and the ring puzzle's last press, which
// moves its own stand on, leaves nothing dangling.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

class Level13End : public Level13Test {
  protected:
    // Item 13 in the bar, the flower box beside it, standing in "s18".
    void toTheDoor() {
        start();
        setFlags({"openwheels"});
        visit("s2");
        ASSERT_TRUE(tap("object1"));
        visit("s17");
        ASSERT_TRUE(tap("wheelpuzz.object13"));
        visit("s19");
        ASSERT_TRUE(tap("hita7"));
        ASSERT_EQ(view(), "s18");
    }
    engine::Clip& options() { return *root->find("options"); }
};

TEST_F(Level13End, TheKnobLeadsToTheTotalsPageIn1400MsAndNoPressChangesAnything) {
    toTheDoor();
    const int adverts = interstitials();
    use(13, "hitobj4");
    EXPECT_TRUE(flag("use4"));
    EXPECT_EQ(frame("escapeway"), 2);
    EXPECT_EQ(interstitials(), adverts + 1);
    for (engine::Millis t = 100; t < 1400; t += 100) {
        SCOPED_TRACE(t);
        advance(100);
        ASSERT_EQ(root->currentLabel(), "addlevel");
        EXPECT_TRUE(shown("stop_mc"));
        if (t >= 600) {
            EXPECT_EQ(view(), "s19");
            EXPECT_EQ(frame("escapeway"), 4);
            EXPECT_FALSE(clip("backbtn").visible);
            EXPECT_FALSE(options().visible);
        }
        EXPECT_FALSE(tap("inventory.obj1"));
        EXPECT_EQ(room().heldItem(), 0);
        EXPECT_FALSE(room().panelOpen());
    }
    EXPECT_EQ(view(), "s19");
    EXPECT_EQ(root->tId(13), 0u);
    advance(100);
    EXPECT_EQ(root->currentLabel(), "scorepage");
}

// The door's run begun in the instant of the wall's entry, before the wall's start: its blocker stays up
// to the level's end and a back press in its middle reaches nothing.
TEST_F(Level13End, TheDoorsRunBegunAtTheWallsEntryKeepsItsBlocker) {
    toTheDoor();
    room().gotoView("bg1");
    room().gotoView("s19");
    ASSERT_TRUE(tap("hita7"));
    use(13, "hitobj4");
    expectBlockedFor(1400);
    EXPECT_EQ(root->currentLabel(), "scorepage");
}

TEST_F(Level13End, TheOptionsPanelClosedAfterTheScoreStartsNoClock) {
    toTheDoor();
    use(13, "hitobj4");
    advance(100);
    ASSERT_TRUE(tapClip(options()));
    EXPECT_EQ(root->tId(13), 0u) << "stopped while the panel is open";
    advance(1300);
    ASSERT_EQ(root->currentLabel(), "scorepage");
    ASSERT_TRUE(tapClip(*root->find("optionsPanel.closeOp")));
    EXPECT_EQ(root->tId(13), 0u);
    const int time = root->timeCount(13);
    advance(3000);
    EXPECT_EQ(root->timeCount(13), time);
}

TEST_F(Level13End, TheRingPuzzlesLastPressMovesItsStandOnSafely) {
    start();
    setFlags({"use5", "ph4"});
    visit("s14");
    ASSERT_EQ(frame("roundrot"), 3);
    struct Stop {
        const char* ring;
        int first, last;  // its window; ring 2's spans its wrap, stopped on its later part
    };
    for (Stop s : {Stop{"s3", 29, 32}, Stop{"s2", 2, 3}, Stop{"s1", 27, 32}}) {
        const std::string ring = "roundrot.puzzleeround." + std::string(s.ring);
        auto inWindow = [&] { return frame(ring) >= s.first && frame(ring) <= s.last; };
        for (int i = 0; i < 200 && !inWindow(); ++i) advance(runtime().tickInterval());
        ASSERT_TRUE(inWindow()) << ring;
        ASSERT_TRUE(tap("roundrot.puzzleeround.g1"));
    }
    EXPECT_TRUE(flag("openround"));
    EXPECT_EQ(frame("roundrot"), 4);
    EXPECT_EQ(room().find("roundrot.puzzleeround"), nullptr);
    advance(400);  // the button's release, due on a clip that has left
    EXPECT_TRUE(shown("roundrot.object11"));
    EXPECT_TRUE(shown("roundrot.object12"));
}

}  // namespace
}  // namespace levels::level13::test
