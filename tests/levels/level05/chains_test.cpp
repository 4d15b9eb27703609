// The chains that follow an item's use: each runs to its end under the InputBlocker, which takes a press
// on the back button (or a panel's close) meant to leave it; and what the views show of a chain once it
// has run.
#include <functional>
#include <string>
#include <vector>

#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5Chains : public Level5Test {};

struct Chain {
    const char* name;
    const char* view;
    std::vector<const char*> flags;
    int item;  // used on `target` to start it; 0: `target` is a button
    const char* target;
    int steps;            // of 300 ms
    const char* endView;  // where it ends
    const char* endFlag;  // set at its end
};

const Chain kChains[] = {
    {"the crew", "zoom21", {}, 5, "hitstobj3", 3, "zoom22", "use3"},
    {"the shake", "zoom22", {"use3"}, 0, "home.shak", 6, "zoom22", "gap6"},
    {"the hut and the house", "zoom23", {}, 6, "hitstobj4", 7, "zoom24", "gap7"},
    {"the track", "zoom25", {}, 7, "hitstobj5", 11, "zoom25", "use5"},
    {"the box", "zoom27", {}, 8, "hitstobj6", 5, "zoom28", "use6"},
    {"the car's ride", "zoom29", {"use7"}, 0, "pink.car", 5, "zoom29", "gap77"},
};

TEST_F(Level5Chains, EachChainRunsToItsEndInItsViewWhateverIsPressed) {
    for (const Chain& c : kChains) {
        SCOPED_TRACE(c.name);
        bootGame(1);
        startLevel();
        for (const char* f : c.flags) room().setFlag(f);
        if (c.item != 0) give({c.item});
        give({10});  // an item in the bar that the chain leaves alone
        visit(c.view);
        if (c.item != 0)
            use(c.item, c.target);
        else
            ASSERT_TRUE(tap(c.target));
        for (int step = 0; step < c.steps; ++step) {
            EXPECT_TRUE(shown("stop_mc")) << "step " << step;
            EXPECT_FALSE(tap("back_btn")) << "step " << step;
            EXPECT_FALSE(tap("storagedevice.stobj10")) << "step " << step;
            advance(300);
        }
        EXPECT_EQ(view(), c.endView);
        EXPECT_EQ(flag(c.endFlag), 1);
        EXPECT_FALSE(shown("stop_mc"));
    }
}

TEST_F(Level5Chains, TheTinWorksUnderTheBlockerWithItsPanelOpen) {
    startLevel();
    give({2, 3});
    openPanel(2);
    ASSERT_TRUE(tap("panel2.obj2.jk"));
    use(3, "panel2.obj2.hitstobj1");
    EXPECT_EQ(frame("panel2.obj2"), 4);
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(shown("stop_mc"));
        EXPECT_FALSE(tap("panel2.close2"));
        advance(300);
    }
    EXPECT_TRUE(room().panelOpen());
    EXPECT_EQ(flag("gap5"), 1);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(shown("panel2.obj2.thing4"));
}

TEST_F(Level5Chains, TheDoorLockEndsTheLevelThroughTheDoorsView) {
    startLevel();
    give({11});
    visit("zoom35");
    use(11, "hitstobj9");
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(shown("stop_mc"));
        EXPECT_FALSE(tap("back_btn"));
        advance(300);
    }
    EXPECT_EQ(view(), "zoom30");
    EXPECT_EQ(frame("ddd"), 13);
}

TEST_F(Level5Chains, TheWallsLittleHouseShowsTheCrewOnlyOnTheFirstEntryAfterItsUse) {
    startLevel();
    setFlags({"use3"});
    visit("zoom1");
    toWall();
    EXPECT_EQ(frame("hme"), 2);
    EXPECT_EQ(flag("t11"), 1);
    visit("zoom1");
    toWall();
    EXPECT_EQ(frame("hme"), 1);
    setFlags({"gap6"});
    visit("zoom1");
    toWall();
    EXPECT_EQ(frame("hme"), 8);
    EXPECT_TRUE(shown("hme.thing6"));
    setFlags({"th6"});
    visit("zoom1");
    toWall();
    EXPECT_FALSE(shown("hme.thing6"));
}

TEST_F(Level5Chains, TheTunnelsButtonGoesOnceItem8IsTaken) {
    for (bool taken : {false, true}) {
        bootGame(1);
        startLevel();
        setFlags({"use5"});
        if (taken) setFlags({"th8"});
        visit("zoom25");
        EXPECT_EQ(frame("track"), 13);
        EXPECT_EQ(shown("track.tty"), !taken);
        EXPECT_EQ(shown("track.thing8"), !taken);
    }
}

TEST_F(Level5Chains, TheCarStaysAwayOnceItsRideHasEnded) {
    startLevel();
    setFlags({"use7"});
    visit("zoom29");
    ASSERT_TRUE(tap("pink.car"));
    EXPECT_EQ(flag("gg12"), 1) << "at the press, before the ride";
    advance(1500);
    EXPECT_EQ(frame("pink"), 8);
    visit("zoom29");
    EXPECT_EQ(frame("pink"), 8);
    EXPECT_FALSE(shown("pink.car"));
    // Even on frame 2, where the car stands.
    room().childToFrame("pink", 1);
    room().childToFrame("pink", 2);
    EXPECT_FALSE(shown("pink.car"));
}

TEST_F(Level5Chains, EachStepOfTheHoleWiresOnlyItsOwnButton) {
    startLevel();
    give({9});
    setFlags({"use7", "gg12"});  // the car's ride opens the way
    visit("zoom32");
    use(9, "hitstobj8");
    const char* const buttons[] = {"vpp", "dd", "bty", "ren"};
    const int frames[] = {2, 5, 7, 9};
    const char* const flags[] = {"gap10", "gap11", "gap12", "gap13"};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(buttons[step]);
        EXPECT_EQ(frame("hole"), frames[step]);
        EXPECT_EQ(flag(flags[step]), 1);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(exists(std::string("hole.") + buttons[other]), other == step) << buttons[other];
        ASSERT_TRUE(tap(std::string("hole.") + buttons[step]));
    }
    EXPECT_EQ(flag("gap9"), 1);
    EXPECT_EQ(view(), "zoom29");
    EXPECT_EQ(frame("pink"), 12);
    EXPECT_TRUE(shown("pink.thing11"));
    // Back at the hole (the door's button leads to the lock now), its entry replays the chain up to the
    // last step.
    enter("zoom32");
    EXPECT_EQ(frame("hole"), 9);
    EXPECT_TRUE(exists("hole.ren"));
}

}  // namespace
}  // namespace levels::level05::test
