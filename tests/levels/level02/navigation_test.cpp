// Level 2's views: the hotspot chains, the sub-view buttons that close once their lock is open, and the
// back buttons, which lead to the close-up's own wall however the close-up was reached.
#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

class Level2Views : public Level2Test {
  protected:
    void SetUp() override { startLevel(); }
};

TEST_F(Level2Views, HotspotTwoOfTheFirstWallFollowsTheCabinetsProgress) {
    struct Case {
        std::vector<const char*> flags;
        const char* opens;
    };
    for (const Case& c : {Case{{}, "s11"}, Case{{"ph27"}, "s13"}, Case{{"ph27", "ph37"}, "s15"}}) {
        for (const char* f : c.flags) room().setFlag(f);
        visit("pg1");
        ASSERT_TRUE(tap("hit2"));
        EXPECT_EQ(view(), c.opens);
    }
}

TEST_F(Level2Views, SubViewButtonsLeadOnOnlyWhileTheirLockIsShut) {
    visit("s11");
    ASSERT_TRUE(tap("hits11"));
    EXPECT_EQ(view(), "s12");
    room().setFlag("ph27");
    room().gotoView("s11");
    tap("hits11");
    EXPECT_EQ(view(), "s11");

    visit("s5");
    ASSERT_TRUE(tap("hits5"));
    EXPECT_EQ(view(), "s4");
    room().setFlag("ph10");
    visit("s5");
    EXPECT_FALSE(shown("hits5"));
}

TEST_F(Level2Views, EveryCloseUpReturnsToItsOwnWallHoweverItWasReached) {
    const std::vector<std::pair<int, const char*>> walls{
        {1, "pg2"},  {2, "pg1"},  {3, "pg2"},  {4, "pg1"},  {5, "pg1"},  {6, "pg2"},
        {7, "pg2"},  {8, "pg1"},  {9, "pg1"},  {10, "pg2"}, {11, "pg1"}, {12, "pg1"},
        {13, "pg1"}, {14, "pg1"}, {15, "pg1"}, {16, "pg1"}, {17, "pg1"}, {18, "pg1"},
        {19, "pg2"}, {20, "pg1"}, {21, "pg2"}, {22, "pg2"}};
    for (const auto& [k, wall] : walls) {
        const std::string label = "s" + std::to_string(k);
        // Reached by a jump from the other wall, as a lock or a check moves the room.
        room().gotoView(std::string(wall) == "pg1" ? "pg2" : "pg1");
        room().gotoView(label);
        ASSERT_TRUE(tap("back_btn")) << label;
        EXPECT_EQ(view(), wall) << label;
    }
}

TEST_F(Level2Views, ReturningToTheFirstWallNeitherRestartsTheRoomNorItsClock) {
    const engine::TimerId clock = root->tId(2);
    ASSERT_NE(clock, 0u);
    visit("s17");
    ASSERT_TRUE(tap("car_mc.car"));
    take("car_mc.star1");
    for (int i = 0; i < 3; ++i) {
        visit("pg2");
        visit("pg1");
    }
    EXPECT_EQ(root->tId(2), clock);
    EXPECT_EQ(bar(), (std::vector<int>{1}));
    EXPECT_EQ(flag("ph1"), 1);
    EXPECT_FALSE(shown("car_mc.star1"));  // the wall's twin hides the star already taken
}

TEST_F(Level2Views, EnteringTheNoteAndTheBoxRecordsThatTheyWereSeen) {
    EXPECT_EQ(flag("ph15"), 0);
    visit("s3");
    EXPECT_EQ(flag("ph15"), 1);
    EXPECT_EQ(flag("ph26"), 0);
    visit("s5");
    EXPECT_EQ(flag("ph26"), 1);
}

TEST_F(Level2Views, TheWheelOpensOnlyOnceTheNoteHasBeenRead) {
    visit("s22");
    for (int taps = 0; taps < 10; ++taps) ASSERT_TRUE(tap("wheel_mc.z1"));
    EXPECT_EQ(frame("wheel_mc.z1"), 1);  // passed 10 without effect
    EXPECT_EQ(flag("ph16"), 0);
    visit("s3");
    visit("s22");
    for (int taps = 0; taps < 9; ++taps) ASSERT_TRUE(tap("wheel_mc.z1"));
    EXPECT_EQ(flag("ph16"), 1);
    EXPECT_EQ(frame("wheel_mc"), 2);
}

}  // namespace
}  // namespace levels::level02::test
