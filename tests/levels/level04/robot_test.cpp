// Level 4's robot: the part gates, the parts shown again from "bg1", the buttons and batteries that keep
// their item until the last, the completion, the powering 400 ms later, the switches and their resets, the
// switch check, the key lock and the robot's icon.
#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

constexpr const char* kPartFlags[] = {"use13", "use14", "use15", "use17", "use18",
                                      "use19", "use20", "use21", "use22", "use23"};

class Level4RobotTest : public Level4Test {
  protected:
    void SetUp() override { startLevel(); }
    void openRobot() {
        if (slotOf(31) == 0) room().takeItem(31);
        openPanel(31);
    }
    // The panel on `frame` with the flags that lead there, opened.
    void robotOn(int frame, std::vector<std::string> flags) {
        for (const char* f : kPartFlags) flags.emplace_back(f);
        flags.emplace_back("use37");
        for (const std::string& f : flags) room().setFlag(f);
        openRobot();
        room().childToFrame("panelMc13", frame);
    }
    void turnOn(std::initializer_list<const char*> areas) {
        for (const char* a : areas) ASSERT_TRUE(tap(std::string("panelMc13.") + a));
    }
};

struct GateCase {
    int part;
    int partner;
    const char* sets;
    const char* shows;
};

TEST_F(Level4RobotTest, APartIsRefusedUntilItsPartnerIsFixed) {
    const GateCase cases[] = {{4, 32, "use14", "oj4"},
                              {24, 3, "use17", "oj24"},
                              {25, 5, "use19", "oj25"},
                              {12, 16, "use22", "oj12"},
                              {18, 17, "use23", "oj18"}};
    for (const GateCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.part));
        restart();
        startLevel();
        room().takeItem(c.part);
        room().takeItem(c.partner);
        openRobot();
        use(c.part, "hitstobj13");
        EXPECT_EQ(flag(c.sets), 0);
        EXPECT_GT(slotOf(c.part), 0);
        EXPECT_FALSE(clip(std::string("panelMc13.") + c.shows).visible);
        EXPECT_EQ(room().heldItem(), 0);
        use(c.partner, "hitstobj13");
        use(c.part, "hitstobj13");
        EXPECT_EQ(flag(c.sets), 1);
        EXPECT_EQ(slotOf(c.part), 0);
        EXPECT_TRUE(clip(std::string("panelMc13.") + c.shows).visible);
    }
}

TEST_F(Level4RobotTest, TheTenthPartLeavesThePanelOnItsFirstFrameWithThePartsShownAgainFromTheWall) {
    playTo("buttons");  // the ten parts fixed, the buttons' frame reached, the panel open
    ASSERT_TRUE(tap("closeMc13"));
    wait(1000);
    room().childToFrame("panelMc13", 1);  // as the tenth part leaves it, 400 ms before rhj1
    EXPECT_FALSE(clip("panelMc13.oj32").visible);
    walk("bg2");
    walk("bg1");
    for (const char* part : {"oj32", "oj4", "oj5", "oj24", "oj3", "oj25", "oj16", "oj17", "oj12", "oj18"})
        EXPECT_TRUE(clip(std::string("panelMc13.") + part).visible) << part;
}

TEST_F(Level4RobotTest, ButtonsWaitForAllSixAndItemTenStaysUntilTheLast) {
    robotOn(6, {});
    room().takeItem(10);  // the first button claims the slot
    room().setFlag("gcout", 5);
    use(10, "hitstobj7");
    EXPECT_EQ(flag("use7"), 0) << "five buttons are not enough";
    EXPECT_EQ(flag("gcout"), 5);
    room().setFlag("gcout", 6);
    room().setFlag("gcoutvar");
    room().takeItem(6);
    use(6, "hitstobj15");
    EXPECT_EQ(frame("panelMc13"), 6) << "the ball alone does not complete it";
    const int ads = interstitials();
    for (int socket = 1; socket <= 6; ++socket) {
        SCOPED_TRACE("socket " + std::to_string(socket));
        use(10, "hitstobj" + std::to_string(socket + 6));
        EXPECT_EQ(flag("use" + std::to_string(socket + 6)), 1);
        EXPECT_EQ(flag("gcout"), 6 - socket);
        if (socket < 6) {
            EXPECT_GT(slotOf(10), 0);
            EXPECT_FALSE(shown("hitstobj" + std::to_string(socket + 6))) << "a filled socket's target goes";
            EXPECT_EQ(frame("panelMc13.oj31.r" + std::to_string(socket)), 2);
        }
    }
    EXPECT_EQ(slotOf(10), 0);
    EXPECT_EQ(frame("panelMc13"), 2) << "the last button completes it";
    EXPECT_EQ(interstitials(), ads + 1);
}

TEST_F(Level4RobotTest, TheBallCompletesTheRobotWhenItComesAfterTheButtons) {
    robotOn(6, {"gcoutvar", "use7", "use8", "use9", "use10", "use11", "use12"});
    room().takeItem(6);
    const int ads = interstitials();
    use(6, "hitstobj15");
    EXPECT_EQ(flag("use26"), 1);
    EXPECT_EQ(frame("panelMc13"), 2);
    EXPECT_EQ(interstitials(), ads + 1);
}

TEST_F(Level4RobotTest, BatteriesWaitForBothAndThePanelIsPoweredAfter400MsEvenWhenClosed) {
    robotOn(2, {"use7", "use8", "use9", "use10", "use11", "use12", "use26"});
    room().setFlag("bcout", 1);
    room().takeItem(14);
    use(14, "hitstobj14");
    EXPECT_EQ(flag("use24"), 0) << "one battery is not enough";
    room().setFlag("bcout", 2);
    room().setFlag("bcoutvar");
    use(14, "hitstobj14");
    EXPECT_EQ(flag("use24"), 1);
    EXPECT_EQ(flag("bcout"), 1);
    EXPECT_GT(slotOf(14), 0);
    EXPECT_EQ(frame("panelMc13.batteryopener"), 2);
    use(14, "hitstobj16");
    EXPECT_EQ(flag("use25"), 1);
    EXPECT_EQ(slotOf(14), 0);
    ASSERT_TRUE(tap("closeMc13"));
    wait(399);
    EXPECT_EQ(frame("panelMc13"), 2);
    wait(1);
    EXPECT_EQ(frame("panelMc13"), 3);
    openPanel(31);
    EXPECT_EQ(frame("panelMc13"), 3) << "the panel keeps its frame";
    ASSERT_TRUE(tap("panelMc13.rhj"));
    EXPECT_EQ(flag("use38"), 1);
    EXPECT_EQ(frame("panelMc13"), 5);
}

TEST_F(Level4RobotTest, TheSwitchesTakeNoPressUntilTheSwitchPlanHasBeenRead) {
    robotOn(5, {"use25", "use38"});
    ASSERT_TRUE(tap("panelMc13.h1"));
    EXPECT_EQ(frame("panelMc13.oj31.f1"), 1);
    EXPECT_EQ(flag("use31"), 0);
    // Closing the plan's panel sets pan13 and passes the robot through frame 4 to frame 5 again.
    ASSERT_TRUE(tap("closeMc13"));
    wait(1000);
    room().takeItem(11);
    openPanel(11);
    closePanel("closeMc12");
    EXPECT_EQ(flag("pan13"), 1);
    EXPECT_EQ(frame("panelMc13"), 5);
    openPanel(31);
    ASSERT_TRUE(tap("panelMc13.h1"));
    EXPECT_EQ(frame("panelMc13.oj31.f1"), 2);
    EXPECT_EQ(flag("use31"), 1);
}

TEST_F(Level4RobotTest, AResetSwitchTurnsEveryOneOff100MsLaterAndClearsTheFlagsOfThoseThatWereOn) {
    robotOn(5, {"use25", "use38", "pan13"});
    turnOn({"h1", "h5", "h7"});  // f1, r1, r3
    EXPECT_EQ(flag("use31") + flag("use32") + flag("use33"), 3);
    turnOn({"h2"});  // f2, a reset switch
    wait(99);
    EXPECT_EQ(flag("use31"), 1);
    wait(1);
    for (const char* f : {"use31", "use32", "use33", "use34"}) EXPECT_EQ(flag(f), 0) << f;
    for (const char* p : {"f1", "f2", "r1", "r2", "r3", "r4", "r5", "r6", "tr", "kl"})
        EXPECT_EQ(frame(std::string("panelMc13.oj31.") + p), 1) << p;
}

// The plan names f1, r1, r3 and r5: no other switch sets a flag of theirs, so the check passes only with
// those four on.
TEST_F(Level4RobotTest, OnlyThePlansFourSwitchesPassTheCheck) {
    robotOn(5, {"use25", "use38", "pan13"});
    for (const char* area : {"h2", "h3", "h4", "h6", "h8", "h10"}) {
        turnOn({area});
        wait(100);
        for (const char* f : {"use31", "use32", "use33", "use34"}) EXPECT_EQ(flag(f), 0) << area << ": " << f;
    }
    // The other switch before the plan's three: r5 is still off.
    turnOn({"h4"});
    wait(100);
    turnOn({"h1", "h5", "h7"});
    ASSERT_TRUE(tap("panelMc13.gball3"));
    EXPECT_EQ(frame("panelMc13.gball3"), 1);
    EXPECT_EQ(flag("use36"), 0);
    turnOn({"h9"});
    ASSERT_TRUE(tap("panelMc13.gball3"));
    EXPECT_EQ(flag("use36"), 1);
}

TEST_F(Level4RobotTest, TheSwitchCheckTakesTheSwitchPlanOnceAndOpensTheKeyLock) {
    robotOn(5, {"use25", "use38", "pan13"});
    room().takeItem(11);
    room().takeItem(3);
    turnOn({"h1", "h5", "h7"});
    ASSERT_TRUE(tap("panelMc13.gball3"));
    EXPECT_EQ(frame("panelMc13.gball3"), 1) << "a switch is still off";
    EXPECT_EQ(flag("use36"), 0);
    turnOn({"h9"});
    ASSERT_TRUE(tap("panelMc13.gball3"));
    EXPECT_EQ(flag("use36"), 1);
    EXPECT_EQ(slotOf(11), 0);
    EXPECT_EQ(frame("panelMc13.gball3"), 2);
    wait(299);
    EXPECT_EQ(frame("panelMc13.oj31.rlock"), 1);
    wait(1);
    EXPECT_EQ(frame("panelMc13.oj31.rlock"), 2);
    // Failed and passed again: the ball follows, the plan is not taken twice.
    const int slot3 = slotOf(3);
    turnOn({"h2"});
    wait(100);
    ASSERT_TRUE(tap("panelMc13.gball3"));
    EXPECT_EQ(frame("panelMc13.gball3"), 1);
    turnOn({"h1", "h5", "h7", "h9"});
    ASSERT_TRUE(tap("panelMc13.gball3"));
    EXPECT_EQ(frame("panelMc13.gball3"), 2);
    EXPECT_EQ(slotOf(3), slot3);
    // The key: taking it takes the robot out of the bar, and the close shows no robot.
    ASSERT_TRUE(tap("rlock.thing33"));
    EXPECT_EQ(slotOf(31), 0);
    EXPECT_GT(slotOf(33), 0);
    closePanel("closeMc13");
    EXPECT_FALSE(clip("storagedevice.obj31").visible);
}

// The wall restores the sockets and the ball only on the robot that has them: on the control frame the
// same names are switches and the ball that opens the key lock.
TEST_F(Level4RobotTest, TheWallsRestoreLeavesTheControlFrameAlone) {
    robotOn(5,
            {"use7", "use8", "use9", "use10", "use11", "use12", "use26", "use24", "use25", "use38", "pan13"});
    closePanel("closeMc13");
    walk("bg2");
    walk("bg1");
    wait(400);
    for (const char* p : {"r1", "r2", "r3", "r4", "r5", "r6"})
        EXPECT_EQ(frame(std::string("panelMc13.oj31.") + p), 1) << p;
    for (const char* f : {"use31", "use32", "use33", "use34"}) EXPECT_EQ(flag(f), 0) << f;
    EXPECT_EQ(frame("panelMc13.gball3"), 1);
    EXPECT_EQ(frame("panelMc13.oj31.rlock"), 1);
}

struct IconCase {
    const char* what;
    std::vector<const char*> flags;
    int frame;
};

TEST_F(Level4RobotTest, TheCloseShowsTheRobotsStateOnItsIcon) {
    std::vector<const char*> complete(std::begin(kPartFlags), std::end(kPartFlags));
    for (const char* f : {"use7", "use8", "use9", "use10", "use11", "use12", "use26"}) complete.push_back(f);
    auto with = [&](std::vector<const char*> more) {
        std::vector<const char*> all = complete;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const IconCase cases[] = {
        {"two parts, one button and the ball", {"use13", "use14", "use7", "use26"}, 1},
        {"complete", complete, 2},
        {"complete with one battery", with({"use24"}), 2},
        {"powered", with({"use24", "use25"}), 3},
        {"the switch check passed", with({"use24", "use25", "use36"}), 4},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startLevel();
        for (const char* f : c.flags) room().setFlag(f);
        openRobot();
        closePanel("closeMc13");
        EXPECT_EQ(frame("storagedevice.obj31"), c.frame);
        EXPECT_TRUE(shown("storagedevice.obj31"));
    }
    // The first case in detail: the parts and the socket that are in, the ball seated.
    restart();
    startLevel();
    for (const char* f : cases[0].flags) room().setFlag(f);
    openRobot();
    closePanel("closeMc13");
    EXPECT_TRUE(clip("obj31.robot1.oj32").visible);
    EXPECT_TRUE(clip("obj31.robot1.oj4").visible);
    EXPECT_FALSE(clip("obj31.robot1.oj5").visible);
    EXPECT_EQ(frame("obj31.robot1.oj31.r1"), 2);
    EXPECT_EQ(frame("obj31.robot1.oj31.r2"), 1);
    EXPECT_EQ(frame("obj31.robot1.gball3"), 3);
    // One battery in: the icon's holder shows it.
    restart();
    startLevel();
    for (const char* f : cases[2].flags) room().setFlag(f);
    openRobot();
    closePanel("closeMc13");
    EXPECT_EQ(frame("obj31.batteryopener"), 2);
}

TEST_F(Level4RobotTest, RepeatedRoundsLeaveEachButtonActingOnce) {
    // The close button is wired again at every opening, rhj1 after every 400 ms step with all parts in, the
    // ball at every flag switch: each press still does its one thing.
    robotOn(1, {});
    for (int round = 0; round < 5; ++round) {
        closePanel("closeMc13");
        EXPECT_EQ(flag("panelvar1"), 0);
        openPanel(31);
        EXPECT_EQ(flag("panelvar1"), 1);
        room().childToFrame("panelMc13", 7);  // back to frame 1, rhj1 400 ms later
        wait(400);
    }
    ASSERT_TRUE(tap("panelMc13.rhj1"));
    EXPECT_EQ(frame("panelMc13"), 6);
    room().setFlag("use25");
    room().setFlag("use38");
    room().setFlag("pan13");
    room().childToFrame("panelMc13", 5);
    room().takeItem(11);
    for (int round = 0; round < 4; ++round) {
        turnOn({"h1", "h5", "h7", "h9"});
        turnOn({"h2"});
        wait(100);
    }
    turnOn({"h1", "h5", "h7", "h9"});
    ASSERT_TRUE(tap("panelMc13.gball3"));
    EXPECT_EQ(frame("panelMc13.gball3"), 2);
    EXPECT_EQ(slotOf(11), 0);
    closePanel("closeMc13");
    EXPECT_EQ(flag("panelvar1"), 0);
    EXPECT_EQ(frame("storagedevice.obj31"), 4);
}

}  // namespace
}  // namespace levels::level04::test
