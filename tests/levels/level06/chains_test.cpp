// Level 6's timed chains: the robot, the hen, the tool box and the phone's lock, each under the input
// blocker to its end, and the end states later entries show.
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

using Level6ChainsTest = Level6Test;

// The robot's and the hen's runs begun once the wall's start has run, and in the instant of the wall's
// entry, before its start: the start leaves their blocker up.
class Level6ChainFromTheWall : public Level6ChainsTest,
                               public ::testing::WithParamInterface<engine::Millis> {};

TEST_P(Level6ChainFromTheWall, TheRobotWalksUnderTheBlockerAndOffersItsHead) {
    playTo("# The robot");
    visit("zoom21", GetParam());
    use(10, "hitstobj9");
    EXPECT_EQ(frame("robo"), 2);
    EXPECT_FALSE(shown("hitstobj9"));
    const std::string view21 = view();
    expectBlockedFor(1500, "robo");
    EXPECT_EQ(view(), "zoom22");
    EXPECT_EQ(frame("robert"), 8);
    EXPECT_FALSE(shown("ccc11"));
    EXPECT_EQ(flag("pv1"), 1);
    expectBlockedFor(1200, "robert");
    EXPECT_EQ(frame("robert"), 12);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_EQ(flag("gap13"), 1);
    // Later entries: the open head, then, once item 21 is taken, the robot at rest.
    visit("zoom22");
    EXPECT_EQ(frame("robert"), 12);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_FALSE(shown("ccc11"));
    visit("bg1");
    EXPECT_EQ(frame("rob"), 12);
    EXPECT_TRUE(shown("rob.thing21"));
    visit("zoom23");
    EXPECT_EQ(frame("head"), 12);
    take("head.thing21");
    for (const char* label : {"zoom22", "bg1"}) {
        visit(label);
        EXPECT_EQ(frame(std::string(label) == "bg1" ? "rob" : "robert"), 13) << label;
    }
    EXPECT_FALSE(shown("rob.thing21"));
}

TEST_P(Level6ChainFromTheWall, TheHenRunsOnceFromFrameThreeThoughItsEntrySendsItToSevenFirst) {
    playTo("# The rooster");
    visit("zoom24", GetParam());
    use(21, "hitstobj10");
    EXPECT_EQ(frame("cock"), 2);
    EXPECT_EQ(flag("gap14"), 1);
    expectBlockedFor(300, "cock");
    EXPECT_EQ(view(), "zoom25");
    EXPECT_EQ(flag("pv3"), 1);
    EXPECT_EQ(flag("pv4"), 1);
    for (int f = 3; f <= 7; ++f) {
        EXPECT_EQ(frame("hen"), f);
        expectBlockedFor(300, "hen on frame " + std::to_string(f));
    }
    EXPECT_EQ(frame("hen"), 8);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_EQ(flag("gap20"), 1);
    advance(1000);
    EXPECT_EQ(frame("hen"), 8) << "no second chain";
    // Later entries.
    visit("zoom25");
    EXPECT_EQ(frame("hen"), 8);
    EXPECT_FALSE(shown("ccc12"));
    visit("bg1");
    EXPECT_EQ(frame("coc"), 8);
    visit("zoom26");
    take("dog.thing22");
    visit("zoom25");
    EXPECT_EQ(frame("hen"), 9);
}

INSTANTIATE_TEST_SUITE_P(AtTheWall, Level6ChainFromTheWall, ::testing::Values(10, 0),
                         [](const ::testing::TestParamInfo<engine::Millis>& info) {
                             return info.param == 0 ? std::string("InTheInstantOfItsEntry")
                                                    : std::string("AfterItsStart");
                         });

// The walkthrough's own road taps on a millisecond after the wall's entry, before its start: a back press
// in the middle of the rooster's run reaches nothing, and the hen still shows the way to item 22.
TEST_F(Level6ChainsTest, ABackPressInTheRoostersRunOnTheWalkthroughsRoadChangesNothing) {
    playTo("# mark: the rooster's run begun");
    advance(400);
    EXPECT_EQ(view(), "zoom25");
    EXPECT_FALSE(tap("back_btn"));
    advance(2000);
    EXPECT_EQ(view(), "zoom25");
    EXPECT_EQ(frame("hen"), 8);
    EXPECT_EQ(flag("gap20"), 1);
    ASSERT_TRUE(tap("hen.pot"));
    take("dog.thing22");
    EXPECT_TRUE(room().inventory().slotOf(22));
}

TEST_F(Level6ChainsTest, TheToolBoxOpensUnderTheBlocker) {
    playTo("# The crowbar");
    visit("zoom27");
    use(22, "hitstobj11");
    EXPECT_EQ(frame("box"), 2);
    expectBlockedFor(1200, "box");
    EXPECT_EQ(frame("box"), 6);
    EXPECT_FALSE(shown("stop_mc"));
    for (int n = 23; n <= 31; ++n) EXPECT_TRUE(clip("box.thing" + std::to_string(n)).handCursor) << n;
    take("box.thing23");
    visit("zoom27");
    EXPECT_EQ(frame("box"), 6);
    EXPECT_FALSE(shown("box.thing23"));
    EXPECT_TRUE(shown("box.thing24"));
    visit("bg1");
    EXPECT_EQ(frame("bx"), 6);
    EXPECT_FALSE(shown("bx.thing23"));
}

TEST_F(Level6ChainsTest, ThePhonesLockReturnsToTheDesk600msAfterTheBattery) {
    playTo("# The battery into the phone");
    visit("zoom38");
    EXPECT_EQ(frame("mob"), 2);
    use(41, "mob.hitstobj37");
    EXPECT_EQ(frame("mob.lock1"), 2);
    EXPECT_FALSE(shown("mob.hitstobj37"));
    expectBlockedFor(300, "lock1");
    EXPECT_EQ(frame("mob.lock1"), 5) << "frame 2 leads straight to frame 5";
    EXPECT_FALSE(shown("stop_mc"));
    advance(299);
    EXPECT_EQ(view(), "zoom38");
    advance(1);
    EXPECT_EQ(view(), "zoom37");
    EXPECT_EQ(frame("phone.nob.lock2"), 6);
    visit("zoom38");
    EXPECT_EQ(frame("mob.lock1"), 6);
    EXPECT_EQ(flag("g15"), 1);
    EXPECT_FALSE(shown("mob.hitstobj37"));
}

}  // namespace
}  // namespace levels::level06::test
