// Random play leaves a script that replays it: the events a seed gives, played again as a script on a
// fresh game of the same seed, end in the very same game.
#include "app/soak/monkey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game.h"
#include "app/headless_game.h"
#include "app/player/script.h"
#include "app/scene_folder.h"
#include "app/soak/event_stream.h"
#include "engine/names.h"
#include "shell/settings.h"

namespace app::test {
namespace {

struct Played {
    std::string script;
    std::string tree;
    engine::Millis time = 0;
};

TEST(Monkey, ItsEventsPlayedAgainAsAScriptEndInTheSameGame) {
    engine::SceneLibrary library;
    std::vector<std::string> errors;
    ASSERT_TRUE(loadScenes(findSceneFolder().path, library, errors)) << errors.front();
    for (int level : {0, 1, 10}) {
        HeadlessGame game(library, 7, shell::defaultSettings());
        auto built = [&game](int n) {
            return game.runtime().symbols().contains(engine::composeName("escLevel", n));
        };
        if (level != 0 && !built(level)) continue;
        game.start();
        std::ostringstream out;
        player::Player player(game.runtime(), game, out);
        soak::EventStream events(7, level, built);
        Played first;
        for (int i = 0; i < 1500; ++i) {
            const std::string line = events.next(game, player);
            first.script += line + "\n";
            player::Script one;
            ASSERT_TRUE(player::parseScript("monkey", line, one, errors)) << line;
            std::string failure;
            ASSERT_TRUE(player.execute(one.commands.front(), failure)) << line << ": " << failure;
        }
        first.tree = player.dump();
        first.time = game.runtime().now();

        player::Script script;
        ASSERT_TRUE(player::parseScript("replay", first.script, script, errors));
        HeadlessGame again(library, 7, shell::defaultSettings());
        again.start();
        player::Player replay(again.runtime(), again, out);
        ASSERT_TRUE(replay.run(script)) << out.str();
        EXPECT_EQ(again.runtime().now(), first.time) << "level " << level;
        EXPECT_EQ(replay.dump(), first.tree) << "level " << level;
    }
}

// Random play from a late state: the walkthrough's lines up to the cut are played first, and a fault on
// the way names the walkthrough's own file and line.
TEST(Monkey, FromAWalkthroughPlaysItsLinesFirstAndNamesTheLineThatFails) {
    engine::SceneLibrary library;
    std::vector<std::string> errors;
    ASSERT_TRUE(loadScenes(findSceneFolder().path, library, errors)) << errors.front();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "plumbrook-monkey-from";
    std::filesystem::create_directories(dir);
    const std::string walkthrough = (dir / "broken.play").string();
    std::ofstream(walkthrough) << "wait 5300\nexpect screen playPage\nexpect screen levelpage\n";
    soak::MonkeySetup setup{library,     shell::defaultSettings(), {}, [](int) { return false; }, "",
                            dir.string()};

    std::ostringstream out;
    EXPECT_TRUE(soak::playMonkey(setup, {0, 200, 3, walkthrough, 2}, out)) << out.str();
    EXPECT_NE(out.str().find("shell-from-line2"), std::string::npos) << out.str();

    std::ostringstream failed;
    EXPECT_FALSE(soak::playMonkey(setup, {0, 200, 3, walkthrough, 3}, failed));
    EXPECT_NE(failed.str().find(walkthrough + ":3"), std::string::npos) << failed.str();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app::test
