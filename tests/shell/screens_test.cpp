// The screens and the moves between them, played through real taps.
#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "stand_in_room.h"

namespace shell::test {
namespace {

using Screens = ShellTest;

StandInRoom* roomInContainer(Mainclass& root) {
    engine::Clip* container = root.find("cont_mc");
    if (!container || container->children().empty()) return nullptr;
    return dynamic_cast<StandInRoom*>(container->children().front().get());
}

TEST_F(Screens, TitleRestartsTheTuneListensToTheAppAndLinksToTheStore) {
    startToTitle();
    // The order counts: whatever was playing is stopped before the tune starts, so two copies
    // never sound together here.
    EXPECT_EQ(fakes().sound.calls(), (std::vector<std::string>{"stopAll", "playTune"}));
    EXPECT_TRUE(fakes().lifecycle.listening());
    fakes().lifecycle.deactivate();
    EXPECT_FALSE(fakes().sound.tunePlaying());
    fakes().lifecycle.activate();
    EXPECT_TRUE(fakes().sound.tunePlaying());
    tap("Rate_mc");
    EXPECT_EQ(fakes().browser.opened(), std::vector<std::string>{"https://store.test/app?id=game"});
    tap("play_btn");
    EXPECT_EQ(screen(), "levelpage");
    tap("more_btn");
    EXPECT_EQ(fakes().browser.opened().back(), "https://store.test/dev?id=Brightwold");
}

TEST_F(Screens, LevelHostStartsAFreshRoomAfterTenMillisecondsAndTheLevelTimeGoesOn) {
    toLevelSelect();
    tap("coml.comlevel.levl17");  // page 9 is shown first; 17 is locked
    EXPECT_EQ(screen(), "levelpage");
    // On this strip nextlevel goes down a page, here from 9 to 8, where tile 15 sits: (15 + 1) / 2
    // is 8. The second waited for lets the slide end.
    tap("nextlevel");
    advance(1000);
    tap("coml.comlevel.levl15");
    EXPECT_EQ(screen(), "levelpage") << "tile 15 is locked on a fresh install";

    startLevel(3);
    EXPECT_EQ(root->lev, 3);
    StandInRoom* first = roomInContainer(*root);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->number(), 3);
    EXPECT_EQ(root->bgClip.get(), first);
    EXPECT_FALSE(shown("loader_mc"));
    advance(5000);
    EXPECT_EQ(root->timeCount(3), 5);

    // Leave through the options panel and come back: a new room, and the time goes on.
    tap("options");
    advance(500);
    tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(screen(), "levelpage");
    advance(500);
    startLevel(3);
    StandInRoom* second = roomInContainer(*root);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The new room continues the stored count: 5 seconds from the first visit and 2 from this one
    // make 7.
    advance(2000);
    EXPECT_EQ(root->timeCount(3), 7);
}

TEST_F(Screens, LeavingTheLevelHostWithinTenMillisecondsStartsNoLevel) {
    toLevelSelect();
    tap("coml.comlevel.levl18");  // locked: nothing
    // The level is set by hand and the host entered by a jump, because startLevel would wait out
    // the 10 ms. Leaving after 5 must cancel the pending start; the 100 ms that follow give a
    // start left behind time to show itself through the level's clock or timer.
    root->lev = 4;
    root->jumpTo("addlevel");
    advance(5);
    root->jumpTo("levelpage");
    advance(100);
    EXPECT_EQ(root->timeCount(4), 0);
    EXPECT_EQ(root->tId(4), 0u);
}

TEST_F(Screens, LevelEndShowsItsScoreAndTheOptionsButtonComesBackWithTheNextLevel) {
    toLevelSelect();
    startLevel(2);
    advance(250'000);
    EXPECT_EQ(root->timeCount(2), 250);
    tap("cont_mc.escLevel2.exit_btn");
    EXPECT_FALSE(clip("options").visible);
    // One millisecond short of the exit's 500 ms lead-in the level must still be on screen; the
    // next one brings the page.
    advance(499);
    EXPECT_EQ(screen(), "addlevel");
    advance(1);
    ASSERT_EQ(screen(), "escapepage");
    // The scores expected in these tests fit 5,000,000 divided by the whole seconds played,
    // rounded down: 250 seconds give 20000.
    EXPECT_EQ(clip("levelscore_txt").text(), "20000");
    tap("Rate_mc");
    tap("more_btn");
    EXPECT_EQ(fakes().browser.opened(), (std::vector<std::string>{"https://store.test/app?id=game",
                                                                  "https://store.test/dev?id=Brightwold"}));
    tap("nextbtnn");
    EXPECT_EQ(screen(), "levelpage");
    EXPECT_EQ(clip("coml.comlevel").x, 60) << "back on the page of level 2";
    startLevel(1);
    EXPECT_TRUE(clip("options").visible);
}

TEST_F(Screens, ALevelFinishedWithinItsFirstSecondScoresZero) {
    toLevelSelect();
    startLevel(5);
    // At 999 ms no whole second has been counted, so the time is 0 and there is nothing to divide
    // by; the score must come out as 0.
    advance(999);
    tap("cont_mc.escLevel5.exit_btn");
    advance(500);
    ASSERT_EQ(screen(), "escapepage");
    EXPECT_EQ(clip("levelscore_txt").text(), "0");
}

TEST_F(Screens, TotalsPageShowsTimeAndScoreOpensTheStoreAndStopsFollowingTheApp) {
    toLevelSelect();
    struct Played {
        int level;
        engine::Millis ms;
    };
    constexpr int last = kFirstDownloadedLevel - 1;  // the last built-in room ends on the totals
    // The times add up to 600 seconds, shown as 10:00, and the scores 50000, 25000 and 16666 to
    // 91666. The last level skips the tap on nextbtnn because it ends on the totals page, which is
    // examined below.
    for (Played p : {Played{1, 100'000}, Played{2, 200'000}, Played{last, 300'000}}) {
        startLevel(p.level);
        advance(p.ms);
        tap("cont_mc.escLevel" + std::to_string(p.level) + ".exit_btn");
        advance(500);
        if (p.level != last) tap("nextbtnn");
    }
    ASSERT_EQ(screen(), "scorepage");
    EXPECT_EQ(clip("totaltime_mc").text(), "10:00");
    EXPECT_EQ(clip("totalscore_mc").text(), "91666");
    EXPECT_EQ(fakes().browser.opened(), std::vector<std::string>{"https://store.test/app?id=game"})
        << "the store page opens on arrival, without a touch";
    EXPECT_FALSE(fakes().lifecycle.listening());
    fakes().sound.clearCalls();
    fakes().lifecycle.deactivate();
    fakes().lifecycle.activate();
    EXPECT_TRUE(fakes().sound.calls().empty()) << "no stop, and no second copy of the tune";

    tap("nextbtnn1");
    EXPECT_EQ(screen(), "compage");
    back();
    EXPECT_TRUE(shown("gamesClose_mc"));
    tap("gamesClose_mc.yes_btn");
    EXPECT_TRUE(fakes().lifecycle.quitRequested());
    // The list was cleared on the totals page, so this also shows that nothing else touched the
    // sound between there and quitting.
    EXPECT_EQ(fakes().sound.calls(), std::vector<std::string>{"stopAll"});
}

TEST_F(Screens, ItemCarriersAddedToTheRootStayForTheRun) {
    toLevelSelect();
    auto carrier = runtime().create("StandInExit", "carrier");
    root->addToRoot(carrier);
    root->jumpTo("playPage");
    root->jumpTo("levelpage");
    EXPECT_EQ(carrier->parent(), root);
    // Later children are drawn above earlier ones, so the last place has to survive both jumps,
    // although each of them changes the screen's own clips.
    EXPECT_EQ(root->children().back().get(), carrier.get()) << "above the screen";
}

TEST_F(Screens, LevelHostChildrenAskedForOnAnotherScreenAreReported) {
    startToTitle();
    expectErrors = true;
    // Off the level screen each accessor reports one error yet still returns a clip that can be
    // written to, so the caller carries on; two calls make the two errors counted below.
    root->ophide().visible = false;
    root->options().visible = false;
    EXPECT_EQ(runtime().diagnostics().errors().size(), 2u);
}

}  // namespace
}  // namespace shell::test
