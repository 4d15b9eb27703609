// Level 8's walls and close-ups: the back stack, the wall switch, the way to the second wall, the jumps
// of the swap box and the cellar door that belong to the room, and the start at every wall entry.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/levels/level08/level8_fixture.h"

namespace levels::level08::test {
namespace {

class Level8NavigationTest : public Level8Test {
  protected:
    void SetUp() override { startLevel(); }
    std::vector<std::string> stack() { return room().backStack(); }
};

TEST_F(Level8NavigationTest, TheDrawerLocksJumpLeavesTheChestOnTheStackOnce) {
    room().setFlag("gap");
    ASSERT_TRUE(tap("hit5"));
    ASSERT_TRUE(tap("ccc"));
    advance(1);
    // From the dials' first places these six taps enter the whole number; s2 is left alone because
    // its first place already fits.
    for (auto [dial, taps] : {std::pair{"pz1.s1", 3}, {"pz1.s3", 2}, {"pz1.s4", 1}})
        for (int t = 0; t < taps; ++t) ASSERT_TRUE(tap(dial));
    advance(100);
    ASSERT_EQ(view(), "zoom3");
    // The jump adds no second "zoom3": the entry sits once between the two "bg1" entries, so a
    // single back tap reaches the wall.
    EXPECT_EQ(stack(), (std::vector<std::string>{"bg1", "zoom3", "bg1"}));
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1");
}

TEST_F(Level8NavigationTest, TheSecondWallOpensWithTheCellarDoorAndItsSwitchAlwaysLeadsToTheFirst) {
    for (const char* label : {"bg1", "zoom13", "zoom26"}) {
        visit(label);
        // "zoom13" holds its switch in `know`, the other views in `know1`; asking for the wrong
        // path would make this check pass without testing anything.
        EXPECT_FALSE(shown(std::string(label) == "zoom13" ? "know.bg2" : "know1.bg2")) << label;
    }
    room().setFlag("use3");
    for (const char* label : {"zoom13", "zoom26", "bg1"}) {
        SCOPED_TRACE(label);
        visit(label);
        ASSERT_TRUE(tap(std::string(label) == "zoom13" ? "know.bg2" : "know1.bg2"));
        EXPECT_EQ(view(), "bg2");
        // Lets the wall's start, due 10 ms after entry, run before the switch is tapped.
        advance(10);
        // Read on "bg2", after the jump there, so the comparison covers the way back to "bg1"
        // alone.
        const std::vector<std::string> before = stack();
        ASSERT_TRUE(tap("prev_btn"));
        EXPECT_EQ(view(), "bg1");
        EXPECT_EQ(stack(), before) << "the wall switch leaves the back stack alone";
    }
}

TEST_F(Level8NavigationTest, TheBackButtonStandsOnTheCloseUpsOnly) {
    EXPECT_EQ(room().find("back_btn"), nullptr);
    visit("zoom1");
    EXPECT_TRUE(shown("back_btn"));
    visit("bg2");
    EXPECT_EQ(room().find("back_btn"), nullptr);
    EXPECT_TRUE(shown("prev_btn"));
}

// The jump is timed from the item's use and doesn't ask which view is on show. Each case uses the
// item, walks back to the wall, and still lands in the close-up when the 300 ms are up: 299 ms
// show "bg1", one more shows the landing view.
TEST_F(Level8NavigationTest, TheSwapBoxAndTheCellarDoorJumpWhateverViewIsShownByThen) {
    struct Case {
        int item;
        const char* view;
        const char* target;
        const char* landing;
        const char* flag;
    };
    for (const Case c : {Case{2, "zoom6", "swap.hitstobj2", "zoom7", "use2"},
                         Case{5, "zoom12", "hitstobj3", "zoom13", "use3"}}) {
        SCOPED_TRACE(c.view);
        give({c.item});
        visit(c.view);
        use(c.item, c.target);
        ASSERT_TRUE(flag(c.flag));
        // Nothing blocks the room meanwhile: back to the wall.
        ASSERT_TRUE(tap("back_btn"));
        ASSERT_TRUE(tap("back_btn"));
        advance(299);
        EXPECT_EQ(view(), "bg1");
        advance(1);
        EXPECT_EQ(view(), c.landing);
        // Both cases run in one room, so the second has to begin from the wall again.
        visit("bg1");
    }
    EXPECT_TRUE(flag("gap3"));
}

TEST_F(Level8NavigationTest, EveryWallEntryStartsAgainAndOnceTheDoorIsOpenKeepsBothBlockersUp) {
    const engine::TimerId clock = root->tId(8);
    // Sets both blockers to a known state, enters the wall and reads them on either side of its 10
    // ms start. Callers pass the opposite of what they expect, so a start that never ran would
    // leave the wrong value and be noticed.
    auto blockersAfterEntering = [this](const char* wall, bool shownBefore) {
        SCOPED_TRACE(wall);
        clip("stop_mc").visible = shownBefore;
        clip("panel_stop_mc").visible = shownBefore;
        room().gotoView(wall);
        advance(9);
        EXPECT_EQ(clip("stop_mc").visible, shownBefore) << "not before the 10 ms";
        advance(1);
        // The two blockers must agree, which lets the return value speak for both.
        EXPECT_EQ(clip("stop_mc").visible, clip("panel_stop_mc").visible);
        return clip("stop_mc").visible;
    };
    EXPECT_FALSE(blockersAfterEntering("bg2", true));
    EXPECT_FALSE(blockersAfterEntering("bg1", true));
    EXPECT_FALSE(blockersAfterEntering("bg2", true));
    // Three wall entries have passed by now; an unchanged timer id means none of them started a
    // second clock.
    EXPECT_EQ(root->tId(8), clock) << "one clock";
    room().setFlag("use5");
    // The last call left "bg2" on show, so another view comes between to make the next one a fresh
    // entry.
    visit("zoom21");
    EXPECT_TRUE(blockersAfterEntering("bg2", false));
}

class Level8EndTest : public Level8NavigationTest,
                      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(Level8EndTest, AViewWithAnEndClipEntersItsEndOnceTheDoorIsOpen) {
    const auto [label, end] = GetParam();
    // Leaves the first wall before the flag is set, so that visiting "bg1" is a real entry with
    // the door already open.
    visit("zoom1");
    room().setFlag("use5");
    visit(label);
    EXPECT_EQ(frame(end), 7);
    EXPECT_TRUE(clip("stop_mc").visible);
    EXPECT_FALSE(root->options().visible);
    // Timer id 0 means that the level's clock no longer runs.
    EXPECT_EQ(root->tId(8), 0u);
    // `visit` has already used 301 ms, so this makes 501 ms since the entry, just past the 500 ms
    // the end takes.
    advance(200);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

INSTANTIATE_TEST_SUITE_P(BothEnds, Level8EndTest,
                         ::testing::Values(std::pair{"bg1", "dor1"}, std::pair{"zoom26", "der"}),
                         [](const auto& info) { return std::string(info.param.second); });

TEST_F(Level8NavigationTest, TheDoorsRunLocksTheRoomUntilTheLevelCompletePage) {
    give({12});
    visit("zoom25");
    use(12, "hitstobj5");
    EXPECT_EQ(interstitials(), 1);
    // The door runs for 1500 ms with the room locked, and only the last millisecond changes the
    // view.
    advance(1499);
    EXPECT_EQ(view(), "zoom25");
    EXPECT_TRUE(clip("stop_mc").visible);
    advance(1);
    EXPECT_EQ(view(), "bg1");
    EXPECT_EQ(frame("dor1"), 7);
    advance(10);
    EXPECT_TRUE(clip("stop_mc").visible);
    EXPECT_TRUE(clip("panel_stop_mc").visible);
    // With the 10 ms above this makes 500 ms on the wall, so the page comes 2000 ms after the
    // item's use.
    advance(490);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

}  // namespace
}  // namespace levels::level08::test
