// Plays level 2's walkthrough through the whole game, line by line, and checks that the interstitial
// advert is called exactly once by each of the room's ten calls (the four locks, the wheel, the radio,
// the knife, the first cover and the two checks) on the way from the level strip to the level-complete
// page.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/headless_game.h"
#include "app/player/player.h"
#include "app/player/script.h"
#include "engine/scene.h"
#include "levels/levels.h"
#include "room/level_entry.h"
#include "shell/settings.h"
#include "tests/levels/level02/level2_fixture.h"
#include "widgets/register.h"

namespace levels::level02::test {
namespace {

TEST(Level2Walkthrough, PlaysFromTheTileToTheLevelCompletePageWithTenInterstitials) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    app::HeadlessGame game(library, 1, shell::defaultSettings());
    widgets::registerRows(game.runtime().symbols(), widgetRowsOf(2));
    room::registerLevel(game.runtime().symbols(), *findLevel(2));
    game.runtime().diagnostics().setSink([](const std::string&) {});
    game.start();

    player::Script script;
    std::vector<std::string> errors;
    ASSERT_TRUE(player::loadScript(LEVEL02_WALKTHROUGH, script, errors)) << errors.front();
    std::ostringstream out;
    player::Player p(game.runtime(), game, out);
    for (const player::Command& c : script.commands) {
        std::string failure;
        ASSERT_TRUE(p.execute(c, failure))
            << script.file << ":" << c.line << ": " << c.text << "\n  " << failure << "\n"
            << p.dump();
    }
    const auto& ads = game.fakes().adverts;
    EXPECT_EQ(static_cast<int>(ads.requests().size()) + ads.shows() + ads.showsWhileNotReady(), 10);
    EXPECT_EQ(game.screen(), "escapepage");
    EXPECT_TRUE(game.runtime().diagnostics().errors().empty());
}

}  // namespace
}  // namespace levels::level02::test
