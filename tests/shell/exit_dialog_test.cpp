// The exit dialog over any screen: shown by the back key, faded away by "no", quitting on "yes".
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace shell::test {
namespace {

using Exit = ShellTest;

TEST_F(Exit, NoFadesTheDialogOutAndParksItBelowTheStageWhileTheLevelGoesOn) {
    toLevelSelect();
    startLevel(1);
    back();
    engine::Clip& dialog = clip("gamesClose_mc");
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.alpha, 1);
    EXPECT_EQ(dialog.x, 550);
    EXPECT_EQ(dialog.y, 317.95);
    advance(3'000);
    EXPECT_EQ(root->timeCount(1), 3) << "nothing pauses under the dialog";
    tap("gamesClose_mc.no_btn");
    // The fade is looked at twice: after 350 ms the dialog is still partly visible, and after 700
    // ms it is hidden and moved away.
    advance(350);
    EXPECT_GT(dialog.alpha, 0);
    EXPECT_TRUE(dialog.visible);
    advance(350);
    EXPECT_FALSE(dialog.visible);
    EXPECT_EQ(dialog.y, 1500);
    EXPECT_GE(dialog.stageBounds().top, 700) << "parked wholly below the stage";
    EXPECT_FALSE(fakes().lifecycle.quitRequested());
}

// A question over a dimmed game: nothing under it is played until it is answered, though time runs.
TEST_F(Exit, TheDialogTakesThePressesMeantForTheScreenUnderItUntilItIsAnswered) {
    // tapClip returns false when the press does not reach the clip, so both clips count as
    // covered. Once "no" is pressed they can be reached even before the fade ends. The level then
    // ends after 2 s under the dialog and 0.7 s of fading, which is 2 whole seconds: 5000000 / 2 =
    // 2500000.
    toLevelSelect();
    startLevel(1);
    back();
    for (const char* under : {"cont_mc.escLevel1.exit_btn", "options"}) {
        EXPECT_FALSE(tapClip(clip(under))) << under;
    }
    advance(2'000);
    EXPECT_EQ(root->timeCount(1), 2);
    EXPECT_EQ(root->gameScore(1), 0) << "the level did not end";
    EXPECT_EQ(clip("optionsPanel").y, -350) << "the options panel did not open";
    tap("gamesClose_mc.no_btn");
    EXPECT_TRUE(reaches(clip("options"))) << "answered: the game under the fading dialog is played again";
    advance(700);
    tap("cont_mc.escLevel1.exit_btn");
    EXPECT_EQ(root->gameScore(1), 2500000);
}

TEST_F(Exit, TheBackKeyDuringTheFadeShowsTheDialogForGood) {
    startToTitle();
    back();
    tap("gamesClose_mc.no_btn");
    advance(300);
    back();
    // A second is longer than what remained of the fade, so a fade left running would have hidden
    // the dialog by now.
    advance(1'000);
    EXPECT_TRUE(shown("gamesClose_mc"));
    EXPECT_EQ(clip("gamesClose_mc").alpha, 1);
}

TEST_F(Exit, YesStopsAllSoundsThenQuits) {
    startToTitle();
    back();
    // Drops the calls made while starting, so the exact comparison proves that stopAll is the one
    // call "yes" makes.
    fakes().sound.clearCalls();
    tap("gamesClose_mc.yes_btn");
    EXPECT_EQ(fakes().sound.calls(), std::vector<std::string>{"stopAll"});
    EXPECT_TRUE(fakes().lifecycle.quitRequested());
}

}  // namespace
}  // namespace shell::test
