// Level 13's navigation and views: where back leads, also after the number lock's jump; one clock and a
// kept selection however often the wall is entered; the props each entry rebuilds from the flags; and
// the blocker of a run begun at the wall's entry, which the wall's start leaves up.
#include <gtest/gtest.h>

#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

class Level13Views : public Level13Test {
  protected:
    void back() { ASSERT_TRUE(tap("backbtn")); }
    void solveNumberLock() {
        advance(300);
        for (auto [dial, target] : {std::pair{1, 9}, {2, 4}, {3, 2}, {4, 6}}) {
            const std::string path = "puzzlee1.z" + std::to_string(dial);
            for (int i = 0; i < 10 && frame(path) != target; ++i) ASSERT_TRUE(tap(path));
        }
        advance(300);
    }
};

TEST_F(Level13Views, BackFromTheLitLampsCloseUpAndAfterTheNumberLock) {
    start();
    setFlags({"use2"});
    ASSERT_TRUE(tap("hit3"));
    advance(300);
    ASSERT_TRUE(tap("lamp.zoomno"));
    ASSERT_EQ(view(), "s43");
    back();
    EXPECT_EQ(view(), "s6");
    back();
    EXPECT_EQ(view(), "bg1");

    advance(1);
    ASSERT_TRUE(tap("hit1"));
    ASSERT_TRUE(tap("hita3"));
    ASSERT_TRUE(tap("hita5"));
    ASSERT_EQ(view(), "s10");
    const std::size_t before = room().backStack().size();
    solveNumberLock();
    ASSERT_TRUE(flag("opennumber"));
    ASSERT_EQ(view(), "s9");
    EXPECT_FALSE(shown("hita5"));
    EXPECT_EQ(room().backStack().size(), before + 1) << "the lock's jump pushed s9's parent once more";
    back();
    EXPECT_EQ(view(), "s1");
    back();
    EXPECT_EQ(view(), "bg1");
}

TEST_F(Level13Views, EveryReturnToTheWallStartsAgainWithOneClockAndTheSelectionKept) {
    start();
    const engine::TimerId clock = root->tId(13);
    ASSERT_NE(clock, 0u);
    visit("s2");
    ASSERT_TRUE(tap("object1"));
    visit("s8");
    ASSERT_TRUE(tap("object2"));
    select(2);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tap("backbtn"));
        advance(1);
        ASSERT_EQ(view(), "bg1");
        EXPECT_FALSE(shown("stop_mc"));
        EXPECT_FALSE(root->ophide().visible);
        ASSERT_TRUE(tap("hit4"));
    }
    EXPECT_EQ(root->tId(13), clock) << "no second clock";
    const int before = root->timeCount(13);
    advance(3000);
    EXPECT_EQ(root->timeCount(13), before + 3);
    EXPECT_EQ(room().heldItem(), 2) << "the wall keeps the held item";
    EXPECT_TRUE(clip("inventory.obj2").glow.has_value());
    EXPECT_TRUE(clip("inventory.pos2").glow.has_value());
}

// Entry restores where several flags touch one prop: the later line wins, in every view that holds it.
// The flags add up from case to case, as the road sets them.
TEST_F(Level13Views, EachViewShowsThePropsOnTheFramesTheirFlagsGive) {
    struct Case {
        std::vector<const char*> adds;
        const char* prop;
        std::vector<std::string> views;
        int frame;
    };
    const std::vector<Case> cases{
        {{"use1"}, "bulbcups", {"bg1", "s3", "s4", "s5"}, 4},
        {{"n4"}, "bulbcups", {"bg1", "s3", "s4", "s5"}, 5},
        {{"use3", "k7"}, "wheelcups", {"bg1", "s3", "s5", "s6"}, 5},
        {{"use2"}, "lamp", {"bg1", "s6"}, 3},
        {{"opennumber"}, "cupboard1", {"bg1", "s1", "s9", "s19"}, 2},
        {{"openglow", "ph7"}, "boxcupboard", {"bg1", "s13", "s19"}, 4},
        {{"use5"}, "roundrot", {"bg1", "s14", "s19"}, 3},
        {{"openround"}, "roundrot", {"bg1", "s14", "s19"}, 4},
        {{"use7"}, "wheelpuzz.bell2", {"bg1", "s17"}, 2},
        {{"use6", "use8"}, "wheelpuzz", {"bg1", "s17"}, 2},
        {{"openwheels"}, "wheelpuzz", {"bg1", "s17"}, 3},
    };
    start();
    for (const Case& c : cases) {
        for (const char* f : c.adds) room().setFlag(f);
        for (const std::string& v : c.views) {
            SCOPED_TRACE(std::string(c.prop) + " in " + v + " once " + c.adds.back() + " is set");
            visit(v);
            EXPECT_EQ(frame(c.prop), c.frame);
        }
    }
}

TEST_F(Level13Views, TheGlowCupboardEnteredBeforeItHasOpenedPlaysItsOpeningAgain) {
    start();
    setFlags({"openglow"});
    visit("s13");
    EXPECT_EQ(frame("boxcupboard"), 3);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_EQ(frame("boxcupboard.s5"), 2) << "the lights play";
    advance(2199);
    EXPECT_FALSE(flag("ph7"));
    advance(1);
    EXPECT_TRUE(flag("ph7"));
    EXPECT_EQ(frame("boxcupboard"), 4);
    EXPECT_FALSE(shown("stop_mc"));
    ASSERT_TRUE(tap("boxcupboard.object9"));
    EXPECT_EQ(slotOf(9), 1);
    visit("s13");
    EXPECT_EQ(frame("boxcupboard"), 4);
    EXPECT_FALSE(shown("boxcupboard.object9"));
}

// The runs that the uses on the cups, the lamp and the ring stand begin under the blocker, begun in the
// instant of the wall's entry, before the wall's start: their blocker stays up to their end and a back
// press in their middle reaches nothing.
struct RunFromTheWall {
    const char* name;
    int item;
    const char* label;
    const char* target;
    engine::Millis blocked;  // from the use to the run's end
};

class Level13RunFromTheWall : public Level13Test, public ::testing::WithParamInterface<RunFromTheWall> {};

TEST_P(Level13RunFromTheWall, KeepsItsBlockerToItsEnd) {
    const RunFromTheWall& r = GetParam();
    start();
    room().takeItem(r.item);
    visit(r.label, 0);
    use(r.item, r.target);
    expectBlockedFor(r.blocked);
    expectRunEndedIn(r.label);
}

INSTANTIATE_TEST_SUITE_P(AtTheWallsEntry, Level13RunFromTheWall,
                         ::testing::Values(RunFromTheWall{"TheBulbCups", 3, "s4", "hitobj1", 600},
                                           RunFromTheWall{"TheWheelCups", 11, "s5", "hitobj3", 600},
                                           RunFromTheWall{"TheLamp", 4, "s6", "hitobj2", 300},
                                           RunFromTheWall{"TheRingStand", 10, "s14", "hitobj5", 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels::level13::test
