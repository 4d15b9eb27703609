// Level 13's walkthrough replayed line by line, looking at every step as a player sees it, and the
// built-in game's end after it: the totals page opens the store page once and follows the app's activate
// and deactivate notices no more.
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless_game.h"
#include "app/player/script.h"
#include "shell/settings.h"
#include "tests/levels/level_fixture.h"
#include "tests/levels/walkthrough_check.h"

namespace levels::level13::test {
namespace {

TEST(Level13Walkthrough, EveryStepOfTheRoadCanBePlayedAsItIsSeen) {
    const levels::test::WalkthroughRun run =
        levels::test::playWalkthrough(LEVEL13_WALKTHROUGH, levels::test::sceneFiles());
    for (const std::string& p : run.problems) ADD_FAILURE() << p;
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.screen, "scorepage");
    // The five puzzles, the third bell and the door: one call each.
    EXPECT_EQ(run.interstitials, 7);
}

TEST(Level13GameEnd, TheTotalsPageOpensTheStoreOnceAndNoLongerFollowsTheApp) {
    engine::SceneLibrary library;
    engine::LoadResult loaded = engine::loadSceneFiles(levels::test::sceneFiles(), library);
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front();
    app::HeadlessGame game(library, 1, shell::defaultSettings());
    game.start();
    player::Script script;
    std::vector<std::string> errors;
    ASSERT_TRUE(player::loadScript(GAME_END_WALKTHROUGH, script, errors)) << errors.front();
    std::ostringstream out;
    player::Player player(game.runtime(), game, out);
    for (const player::Command& c : script.commands) {
        std::string failure;
        ASSERT_TRUE(player.execute(c, failure)) << "line " << c.line << " (" << c.text << "): " << failure;
    }
    ASSERT_EQ(game.screen(), "compage");
    EXPECT_EQ(game.fakes().browser.opened().size(), 1u);
    EXPECT_FALSE(game.fakes().lifecycle.listening());
    game.fakes().sound.clearCalls();
    game.fakes().lifecycle.deactivate();
    game.fakes().lifecycle.activate();
    EXPECT_TRUE(game.fakes().sound.calls().empty()) << "no stop, and no second copy of the tune";
}

}  // namespace
}  // namespace levels::level13::test
