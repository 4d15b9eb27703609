// Start-up in order, the loading screen, and the services the root touches before the title.
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace shell::test {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, ConstructionShowsBannerSetsUpDisplayOnceOnStageAndReadsNothingFromAFreshStore) {
    start();
    ASSERT_EQ(fakes().adverts.banners().size(), 1u);
    EXPECT_EQ(fakes().adverts.banners()[0].unitId, "banner-unit");
    EXPECT_EQ(fakes().adverts.banners()[0].width, 320);
    EXPECT_EQ(fakes().adverts.banners()[0].height, 50);
    // The whole list is compared, so the order of the four display calls is fixed and a repeated
    // one would fail.
    EXPECT_EQ(fakes().lifecycle.calls(), (std::vector<std::string>{"keepScreenAwake", "alignStageTopLeft",
                                                                   "scaleStageExactFit", "enterFullScreen"}));
    EXPECT_DOUBLE_EQ(runtime().perspective.fieldOfView, 100.925968);
    EXPECT_EQ(runtime().perspective.projectionCentre.x, 275);
    EXPECT_EQ(runtime().perspective.projectionCentre.y, 200);
    EXPECT_FALSE(clip("stopPanel").visible);
    EXPECT_EQ(root->selectCnt, 14);
    // With 18 as the level chosen last, the level strip first opens on page 9, although only 14
    // tiles are open.
    EXPECT_EQ(root->lev, 18);
    for (int n = 1; n <= 18; ++n) EXPECT_EQ(root->gameScore(n) + root->timeCount(n), 0);
    EXPECT_TRUE(fakes().store.values().empty()) << "start-up only reads";

    // Taking the root off the stage and back does not set the display up a second time.
    auto keep = root->shared_from_this();
    // The extra shared pointer taken above keeps the root alive while it is off the stage; each
    // move runs in a turn of its own.
    runtime().turn([&] { runtime().stage().removeChild(*root); });
    runtime().turn([&] { runtime().stage().addChild(keep); });
    EXPECT_EQ(fakes().lifecycle.calls().size(), 4u);
    EXPECT_EQ(fakes().adverts.banners().size(), 1u);
}

// Trouble with the saved progress is said on screen too, once, for a while: a player who starts the
// game from a desktop menu never sees stderr.
TEST_F(StartUp, TheStoresNoticeIsShownOnceForEightSeconds) {
    // The notice is set before the start because start-up is what picks it up.
    fakes().store.setNotice("Your saved progress was damaged.");
    start();
    ASSERT_TRUE(shown("notice_txt"));
    EXPECT_EQ(clip("notice_txt").text(), "Your saved progress was damaged.");
    EXPECT_FALSE(clip("notice_txt").mouseEnabled) << "it covers nothing a player must press";
    // The two steps pin the end exactly: still shown at 7,999 ms, gone at 8,000.
    advance(7999);
    EXPECT_TRUE(shown("notice_txt"));
    advance(1);
    EXPECT_FALSE(shown("notice_txt"));
    // A save looks for a notice again. The first one has been used up, so nothing appears, while
    // the new text set below is shown by the very next save.
    root->incFunc();
    EXPECT_FALSE(shown("notice_txt")) << "said once";

    fakes().store.setNotice("Your progress cannot be saved on this computer right now.");
    root->incFunc();
    EXPECT_TRUE(shown("notice_txt")) << "a later failure to save is said when it happens";
}

TEST_F(StartUp, ReadsStoredProgressAndFillsTheDownloadAddresses) {
    fakes().store.set("selectCnt", 16);
    fakes().store.set("gameScore3", 777);
    fakes().store.set("timeCount3", 6435);
    fakes().store.set("timeCount18", 9);
    start();
    EXPECT_EQ(root->selectCnt, 16);
    EXPECT_EQ(root->gameScore(3), 777);
    EXPECT_EQ(root->timeCount(3), 6435);
    EXPECT_EQ(root->timeCount(18), 9);
    // Built-in levels have no address; only 14 to 18 get one, made of the server, a fixed path,
    // the level number and the package extension.
    for (int n = 1; n < kFirstDownloadedLevel; ++n) EXPECT_EQ(root->levelUrl(n), "");
    for (int n = kFirstDownloadedLevel; n <= kLastLevel; ++n)
        EXPECT_EQ(root->levelUrl(n), "http://levels.test/games/tarnwell/level" + std::to_string(n) + ".so");
}

TEST_F(StartUp, LoadingScreenHoldsExactlyAHundredFramesThenOneSecond) {
    start();
    const engine::Millis tick = runtime().tickInterval();
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());
    // Step through the display frames one millisecond at a time, to find the hundredth.
    while (runtime().ticks() < 100) {
        runtime().advance(1);
        ASSERT_EQ(root->currentFrame(), 1);
    }
    // The clock was moved in single milliseconds, so this is the exact time of the hundredth
    // frame, and the wait can be measured from it rather than from a multiple of the tick.
    const engine::Millis lastCountedFrame = runtime().now();
    runtime().advanceTo(lastCountedFrame + 999);
    EXPECT_EQ(root->currentFrame(), 1) << "still loading 999 ms after the counter reached 100";
    // The wait ends at 1,000 ms; a further tick and a millisecond leave room for the display frame
    // on which the title appears.
    runtime().advanceTo(lastCountedFrame + 1000 + tick + 1);
    EXPECT_EQ(screen(), "playPage");
    EXPECT_FALSE(root->isPlaying()) << "the title stops the root";
}

TEST_F(StartUp, BackKeyWorksOnTheLoadingScreen) {
    start();
    bool prevented = false;
    runtime().keyDown(engine::Key::Back, &prevented);
    EXPECT_TRUE(prevented) << "the system must not close the app";
    EXPECT_TRUE(shown("gamesClose_mc"));
    EXPECT_EQ(root->currentFrame(), 1);
    // It starts as true so that the check below passes only if the key handling really writes
    // false into it; the back key's flag starts as false for the same reason.
    bool otherPrevented = true;
    runtime().keyDown(engine::Key::Other, &otherPrevented);
    EXPECT_FALSE(otherPrevented) << "other keys keep their default action";
}

}  // namespace
}  // namespace shell::test
