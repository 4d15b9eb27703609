// Level 7's views as the flags rebuild them: the garage's one-shot run, the tile displays dealt anew,
// the release hooks' gaps in the bar, the photo released before it was taken, the end, and the car's and
// the door's runs begun at the wall's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "tests/levels/level07/level7_fixture.h"

namespace levels::level07::test {
namespace {

class Level7ViewsTest : public Level7Test {
  protected:
    void SetUp() override { startLevel(); }
    std::vector<int> tiles(const std::string& display) {
        std::vector<int> frames;
        for (int k = 1; k <= 16; ++k) frames.push_back(frame(display + ".s" + std::to_string(k)));
        return frames;
    }
};

TEST_F(Level7ViewsTest, HotspotsOpenOnPressDownAndDeeperViewsOnlyOnAFullClick) {
    press("hit5");
    EXPECT_EQ(view(), "zoom3") << "a hotspot reacts as soon as it is pressed";
    runtime().pointerUp(centreOf(clip("ccc")));
    // Pressed, then slid off before the release: nothing.
    press("ccc");
    runtime().pointerMove({5, 690});
    runtime().pointerUp({5, 690});
    EXPECT_EQ(view(), "zoom3");
    press("ccc");
    EXPECT_EQ(view(), "zoom3");
    runtime().pointerUp(centreOf(clip("ccc")));
    EXPECT_EQ(view(), "zoom2");
    press("back_btn");
    EXPECT_EQ(view(), "zoom3") << "back reacts on press-down";
}

TEST_F(Level7ViewsTest, TheGarageRunsOnceAndThenShowsItsEnd) {
    room().setFlag("use3");
    visit("zoom12");
    EXPECT_TRUE(flag("th26"));
    EXPECT_EQ(frame("red"), 6);
    EXPECT_FALSE(shown("ccc5"));
    // Left before the run ends (which its blocker prevents in play), it does not start again.
    visit("bg1");
    visit("zoom12");
    EXPECT_EQ(frame("red"), 1);
    EXPECT_FALSE(flag("gap7"));
    room().setFlag("gap7");
    visit("bg1");
    visit("zoom12");
    EXPECT_EQ(frame("red"), 8);
    EXPECT_FALSE(shown("ccc5"));
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(tap("red.thing7"));
    visit("bg1");
    visit("zoom12");
    EXPECT_FALSE(clip("red.thing7").visible);
}

TEST_F(Level7ViewsTest, TheTileDisplaysDealANewScrambleOnEveryVisit) {
    room().setFlag("use2");
    std::vector<std::vector<int>> deals;
    for (int visitNo = 0; visitNo < 3; ++visitNo) {
        visit("zoom10");
        deals.push_back(tiles("puzz"));
        visit("bg1");
        deals.push_back(tiles("yel"));
    }
    for (const auto& deal : deals) {
        std::vector<int> sorted = deal;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(sorted[static_cast<std::size_t>(k - 1)], k);
    }
    for (std::size_t i = 1; i < deals.size(); ++i) EXPECT_NE(deals[i], deals[i - 1]) << "visit " << i;
}

TEST_F(Level7ViewsTest, TheFourObjectsLeaveAtOnceAndTheGapsBeforeTheNextItemStay) {
    give({1, 10, 11, 12, 13, 3});
    room().setFlag("open5");
    room().callHook("freefun5");
    EXPECT_EQ(bar(), (std::vector<int>{1, 0, 0, 0, 0, 3}));
    for (int n = 10; n <= 13; ++n) EXPECT_FALSE(clip(icon(n)).visible) << n;
    room().callHook("freefun5");
    EXPECT_EQ(bar(), (std::vector<int>{1, 0, 0, 0, 0, 3})) << "once only";
    visit("zoom21");
    room().setFlag("use9");  // keeps the lorry's key from being the only thing left to take
    give({15});
    EXPECT_EQ(bar(), (std::vector<int>{1, 15, 0, 0, 0, 3})) << "the next item fills the lowest gap";
}

TEST_F(Level7ViewsTest, ThePhotoReleasedBeforeItWasTakenArrivesVisibleLater) {
    room().setFlag("open2");
    room().callHook("freefun2");
    EXPECT_TRUE(flag("fr2"));
    visit("zoom24");
    ASSERT_TRUE(tap("thing20"));
    EXPECT_EQ(room().inventory().slotOf(20), 1);
    EXPECT_TRUE(shown(icon(20)));
}

TEST_F(Level7ViewsTest, TheDoorRunEndsTheLevelBehindBothBlockers) {
    give({15});
    visit("zoom22");
    use(15, "hitstobj9");
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_EQ(interstitials(), 1);
    advance(1199);
    EXPECT_EQ(view(), "zoom22");
    advance(1);
    EXPECT_EQ(view(), "zoom23");
    EXPECT_EQ(frame("dr"), 6);
    EXPECT_TRUE(clip("stop_mc").visible);
    EXPECT_FALSE(clip("back_btn").visible);
    EXPECT_FALSE(root->options().visible);
    EXPECT_EQ(root->tId(7), 0u) << "scored: the clock stops";
    advance(500);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

// The car's and the door's runs begun in the instant of the wall's entry, before the wall's start: their
// blocker stays up to their end and a back press in their middle reaches nothing.
struct RunFromTheWall {
    const char* name;
    int item;
    std::vector<std::string> way;  // the taps from the wall to the item's target
    std::string target;
    engine::Millis blocked;  // from the use to the run's end
    const char* endView;     // where the run leaves the room unblocked; none: the level is over
};

class Level7RunFromTheWall : public Level7Test, public ::testing::WithParamInterface<RunFromTheWall> {
  protected:
    void SetUp() override { startLevel(); }
};

TEST_P(Level7RunFromTheWall, KeepsItsBlockerToItsEnd) {
    const RunFromTheWall& r = GetParam();
    give({r.item});
    visit("zoom1");
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_EQ(view(), "bg1");
    for (const std::string& t : r.way) ASSERT_TRUE(tap(t)) << t;
    use(r.item, r.target);
    expectBlockedFor(r.blocked);
    expectRunEndedIn(r.endView);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheWallsEntry, Level7RunFromTheWall,
    ::testing::Values(RunFromTheWall{"TheCar", 6, {"hit10", "ccc5"}, "hitstobj3", 1800, "zoom12"},
                      RunFromTheWall{"TheDoor", 15, {"hit9"}, "hitstobj9", 1700, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels::level07::test
