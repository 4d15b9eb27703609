// The options panel: its slide, the adverts and clock it touches, its buttons, and the mute choice.
#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "stand_in_room.h"

namespace shell::test {
namespace {

using Options = ShellTest;

// The slide is over by 500 ms. The check at 250 ms only bounds y between the two ends, so the
// easing may change freely, while the resting place is exact.
TEST_F(Options, OpensOverTheLevelBlockingItAndClosesBackAboveTheStage) {
    toLevelSelect();
    startLevel(1);
    // Asked before the panel opens, this shows that the point belongs to the room; without it the
    // later hit on stopPanel would not prove that a press was taken from the level.
    EXPECT_EQ(runtime().hitTest({100, 100}), &clip("cont_mc.escLevel1"));
    tap("options");
    EXPECT_TRUE(clip("stopPanel").visible);
    advance(250);
    EXPECT_GT(clip("optionsPanel").y, -350);
    EXPECT_LT(clip("optionsPanel").y, 350);
    advance(250);
    EXPECT_EQ(clip("optionsPanel").x, 600);
    EXPECT_EQ(clip("optionsPanel").y, 350);
    // The blocker swallows presses meant for the room, beside the panel too.
    EXPECT_EQ(runtime().hitTest({100, 100}), &clip("stopPanel"));
    tap("optionsPanel.closeOp");
    // The blocker goes with the tap itself, while the panel still has its slide upwards ahead of
    // it.
    EXPECT_FALSE(clip("stopPanel").visible);
    advance(500);
    EXPECT_EQ(clip("optionsPanel").y, -350);
    EXPECT_LE(clip("optionsPanel").stageBounds().bottom(), 0) << "a closed panel lies wholly above the stage";
}

TEST_F(Options, EveryOpeningCallsInterAdFunFirstAndEachButtonRunsOnce) {
    toLevelSelect();
    startLevel(1);
    tap("options");
    EXPECT_EQ(fakes().adverts.requests(), std::vector<std::string>{"interstitial-unit"});
    EXPECT_EQ(fakes().adverts.shows(), 0);
    advance(500);
    tap("optionsPanel.closeOp");
    advance(500);
    // An advert that is ready is shown at once and not requested again, so the request count stays
    // at the one from the first opening.
    fakes().adverts.setReady(true);
    tap("options");
    EXPECT_EQ(fakes().adverts.shows(), 1);
    EXPECT_EQ(fakes().adverts.requests().size(), 1u);
    advance(500);
    tap("optionsPanel.walk_mc");
    EXPECT_EQ(fakes().browser.opened(), std::vector<std::string>{"https://video.test/1"})
        << "wired twice, runs once";
    EXPECT_FALSE(clip("optionsPanel.walk_mc").handCursor);
    for (const char* b : {"closeOp", "menuBtn", "sound", "levelSelectBtn"})
        EXPECT_TRUE(clip(std::string("optionsPanel.") + b).handCursor) << b;
    EXPECT_TRUE(clip("options").handCursor);
}

TEST_F(Options, MutedMusicStaysSilentThroughTheMainMenuForTheRun) {
    toLevelSelect();
    startLevel(2);
    tap("options");
    advance(500);
    EXPECT_EQ(clip("optionsPanel.sound").currentFrame(), 1);
    tap("optionsPanel.sound");
    EXPECT_EQ(clip("optionsPanel.sound").currentFrame(), 2);
    EXPECT_FALSE(fakes().sound.tunePlaying());
    tap("optionsPanel.menuBtn");
    EXPECT_EQ(screen(), "playPage");
    EXPECT_FALSE(clip("stopPanel").visible);
    EXPECT_FALSE(fakes().sound.tunePlaying()) << "the title does not start a muted tune";
    // Coming back to the app restarts a tune that is not muted, so this round trip checks that the
    // choice holds there too.
    fakes().lifecycle.deactivate();
    fakes().lifecycle.activate();
    EXPECT_FALSE(fakes().sound.tunePlaying());
    advance(500);
    EXPECT_EQ(clip("optionsPanel").y, -350);

    tap("play_btn");
    startLevel(2);
    tap("options");
    advance(500);
    EXPECT_EQ(clip("optionsPanel.sound").currentFrame(), 2) << "the panel remembers the choice";
    tap("optionsPanel.sound");
    EXPECT_TRUE(fakes().sound.tunePlaying());
    EXPECT_EQ(clip("optionsPanel.sound").currentFrame(), 1);
}

TEST_F(Options, LevelSelectKeepsTheMusicAndLeavesTheClockStopped) {
    toLevelSelect();
    startLevel(3);
    advance(4'000);
    tap("options");
    advance(500);
    fakes().sound.clearCalls();
    tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(screen(), "levelpage");
    EXPECT_TRUE(fakes().sound.calls().empty());
    EXPECT_FALSE(clip("stopPanel").visible);
    advance(10'000);
    // The count is in whole seconds: 4,000 ms of play give 4, the panel's 500 ms are too short for
    // a fifth, and the ten seconds on the level select add nothing.
    EXPECT_EQ(root->timeCount(3), 4);
}

// Opened in the level's last second, during the exit's lead-in: the page the level leads to comes
// with the panel put away.
TEST_F(Options, TheLevelsEndPutsThePanelAwayBeforeItsPage) {
    struct Case {
        int level;
        const char* page;
        const char* next;
    };
    toLevelSelect();
    // The order matters: nextbtnn leads back to the level select, where the next startLevel must
    // begin, while nextbtnn1 leads on to compage and so can only come last.
    for (Case c : {Case{5, "escapepage", "nextbtnn"}, Case{13, "scorepage", "nextbtnn1"}}) {
        SCOPED_TRACE(c.level);
        startLevel(c.level);
        advance(3'000);
        tap("options");
        advance(500);
        // The blocker covers the room, so a tap on its exit button would fail; the finish is
        // called directly instead, inside a runtime turn. It moves to the next page 500 ms later.
        runtime().turn([&] { dynamic_cast<StandInRoom&>(*root->bgClip).finish(); });
        advance(500);
        ASSERT_EQ(screen(), c.page);
        EXPECT_FALSE(clip("stopPanel").visible);
        advance(500);
        EXPECT_EQ(clip("optionsPanel").y, -350);
        EXPECT_EQ(root->tId(c.level), 0u);
        tap(c.next);
    }
}

}  // namespace
}  // namespace shell::test
