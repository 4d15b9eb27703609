// Plays level 1's walkthrough through the whole game, line by line, and checks that the interstitial
// advert is called exactly at the three solves that call it (the star light, the cupboard, the shape
// bin's key) and nowhere else on the way from the level strip to the level-complete page.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>

#include "app/headless_game.h"
#include "app/player/player.h"
#include "app/player/script.h"
#include "engine/scene.h"
#include "levels/levels.h"
#include "room/level_entry.h"
#include "shell/settings.h"

namespace levels::level01::test {
namespace {

constexpr std::array<const char*, 3> kSolves = {"d4", "d8", "d16"};

class Level1Walkthrough : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string dir = PLUMBROOK_SCENE_DIR;
        engine::LoadResult r = engine::loadSceneFiles(
            {dir + "/shell.json", dir + "/furniture.json", dir + "/level01.json"}, library);
        for (const std::string& e : r.errors) ADD_FAILURE() << e;
        game = std::make_unique<app::HeadlessGame>(library, 1, shell::defaultSettings());
        room::registerLevel(game->runtime().symbols(), *findLevel(1));
        game->runtime().diagnostics().setSink([](const std::string&) {});
        game->start();
    }

    int interstitials() const {
        const auto& ads = game->fakes().adverts;
        return static_cast<int>(ads.requests().size()) + ads.shows() + ads.showsWhileNotReady();
    }
    int solved() const {
        int n = 0;
        for (const char* f : kSolves) {
            std::string why;
            n += game->flag(f, why).value_or(0) != 0 ? 1 : 0;
        }
        return n;
    }

    engine::SceneLibrary library;
    std::unique_ptr<app::HeadlessGame> game;
};

TEST_F(Level1Walkthrough, CallsTheInterstitialAtTheThreeSolvesAndNowhereElse) {
    player::Script script;
    std::vector<std::string> errors;
    ASSERT_TRUE(player::loadScript(LEVEL01_WALKTHROUGH, script, errors)) << errors.front();
    std::ostringstream out;
    player::Player p(game->runtime(), *game, out);
    int solves = 0;
    for (const player::Command& c : script.commands) {
        const int adsBefore = interstitials();
        const int solvedBefore = solved();
        std::string failure;
        ASSERT_TRUE(p.execute(c, failure))
            << script.file << ":" << c.line << ": " << c.text << "\n  " << failure << "\n"
            << p.dump();
        // Once the level has been left its flags are gone; nothing is solved there any more.
        const int solvedNow = game->room() ? solved() : solvedBefore;
        EXPECT_EQ(interstitials() - adsBefore, solvedNow - solvedBefore)
            << "line " << c.line << ": " << c.text;
        solves += solvedNow - solvedBefore;
    }
    EXPECT_EQ(solves, 3);
    EXPECT_EQ(interstitials(), 3);
    EXPECT_EQ(game->screen(), "escapepage");
}

}  // namespace
}  // namespace levels::level01::test
