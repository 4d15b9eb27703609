// The progress store's rules, on the store alone and across a restart of the game.
#include "shell/progress.h"

#include <gtest/gtest.h>

#include "shell/fakes/progress_store.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

TEST(IncFunc, FreshInstallWritesOnlyTheOpenTiles) {
    struct Case {
        int lev, selectCnt;
    };
    for (Case c : {Case{5, 14}, Case{13, 14}, Case{14, 15}, Case{17, 18}, Case{18, 19}}) {
        fakes::MemoryStore store;
        LevelClocks clocks;
        int selectCnt = 14;
        saveProgress(store, c.lev, selectCnt, clocks, Flush::Now);
        EXPECT_EQ(selectCnt, c.selectCnt);
        EXPECT_EQ(store.flushed(), (fakes::MemoryStore::Values{{"selectCnt", c.selectCnt}}))
            << "lev " << c.lev;
    }
}

TEST(IncFunc, FirstPositiveValueStaysAndTwiceIsOnce) {
    fakes::MemoryStore store;
    LevelClocks clocks;
    int selectCnt = 14;
    clocks.timeCount(5) = 400;  // level 5 finished in 400 s: the exit saves before scoring
    saveProgress(store, 5, selectCnt, clocks, Flush::Now);
    clocks.score(5);
    EXPECT_EQ(clocks.gameScore(5), 12500);
    saveProgress(store, 5, selectCnt, clocks, Flush::Now);
    const auto once = store.flushed();
    saveProgress(store, 5, selectCnt, clocks, Flush::Now);
    EXPECT_EQ(store.flushed(), once);
    EXPECT_EQ(once.at("timeCount5"), 400);
    EXPECT_EQ(once.at("gameScore5"), 12500);

    // A replay of another 900 s is put back to the stored time before it is scored.
    clocks.timeCount(5) = 1300;
    saveProgress(store, 5, selectCnt, clocks, Flush::Now);
    EXPECT_EQ(clocks.timeCount(5), 400);
    clocks.score(5);
    EXPECT_EQ(clocks.gameScore(5), 12500);
    EXPECT_EQ(store.flushed(), once);
}

TEST(IncFunc, OpenTilesNeverFallAndStopRisingAtNineteen) {
    fakes::MemoryStore store({{"selectCnt", 17}});
    LevelClocks clocks;
    int selectCnt = 14;  // memory behind the store: the stored value wins
    saveProgress(store, 3, selectCnt, clocks, Flush::Now);
    EXPECT_EQ(selectCnt, 17);
    saveProgress(store, 18, selectCnt, clocks, Flush::Now);
    EXPECT_EQ(selectCnt, 19);
    store.set("selectCnt", 5);  // once at 19 the store is no longer consulted
    saveProgress(store, 2, selectCnt, clocks, Flush::Now);
    EXPECT_EQ(selectCnt, 19);
    EXPECT_EQ(store.flushed().at("selectCnt"), 5);
}

using Progress = ShellTest;

TEST_F(Progress, AbandonedLevelTimeIsWrittenByTheNextSaveAndStays) {
    toLevelSelect();
    startLevel(6);
    advance(50'000);
    tap("options");
    advance(500);
    tap("optionsPanel.levelSelectBtn");
    EXPECT_TRUE(fakes().store.flushed().empty()) << "leaving saves nothing";
    startLevel(7);
    advance(70'000);
    tap("cont_mc.escLevel7.exit_btn");
    EXPECT_EQ(fakes().store.flushed().at("timeCount6"), 50);
    EXPECT_EQ(fakes().store.flushed().at("timeCount7"), 70);
}

TEST_F(Progress, AScoreShownOnTheCompletePageSurvivesARestart) {
    toLevelSelect();
    startLevel(13);
    advance(300'000);
    tap("cont_mc.escLevel13.exit_btn");
    advance(500);
    ASSERT_EQ(screen(), "scorepage");
    EXPECT_EQ(fakes().store.flushed().at("gameScore13"), 16666);

    // The game is quit here; the next run reads what the device kept.
    fakes::MemoryStore kept(fakes().store.flushed());
    boot(shellSceneFiles());
    fakes().store = kept;
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(root->gameScore(13), 16666);
    EXPECT_EQ(root->timeCount(13), 300);
    EXPECT_TRUE(runtime().diagnostics().errors().empty());
}

}  // namespace
}  // namespace shell::test
