// The window reads the shell's scene file before its first frame and the others after it: the split,
// and that the library read in two steps is the one read at once, automatic layout included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene.h"

namespace {

using app::SceneFiles;
using app::splitSceneFiles;

TEST(SceneFiles, TheShellsFileFirstWhenTheGameStarts) {
    const std::vector<std::string> game = {"/s/level01.json", "/s/shell.json", "/s/widgets.json"};
    const std::vector<std::string> other = {"/d/demo.json", "/d/more.json"};
    struct Case {
        const char* what;
        std::vector<std::string> files;
        bool startingTheGame;
        std::vector<std::string> first, rest;
    };
    const std::vector<Case> cases = {
        {"the game", game, true, {"/s/shell.json"}, {"/s/level01.json", "/s/widgets.json"}},
        {"another root", game, false, game, {}},
        {"a folder without the shell's file", other, true, other, {}},
        {"an empty folder", {}, true, {}, {}},
    };
    for (const Case& c : cases) {
        const SceneFiles split = splitSceneFiles(c.files, c.startingTheGame);
        EXPECT_EQ(split.first, c.first) << c.what;
        EXPECT_EQ(split.rest, c.rest) << c.what;
    }
}

TEST(SceneFiles, TheGamesSceneDataReadInTwoStepsIsTheSameAsReadAtOnce) {
    std::vector<std::string> errors;
    const std::vector<std::string> files = engine::sceneFilesIn(PLUMBROOK_SCENE_DIR, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    engine::SceneLibrary atOnce, inSteps;
    ASSERT_TRUE(app::loadSceneFiles(files, atOnce, errors)) << errors.front();
    const SceneFiles split = splitSceneFiles(files, true);
    ASSERT_EQ(split.first.size(), 1u);
    ASSERT_TRUE(app::loadSceneFiles(split.first, inSteps, errors)) << errors.front();
    ASSERT_TRUE(app::loadSceneFiles(split.rest, inSteps, errors)) << errors.front();

    EXPECT_EQ(inSteps.stage().width, atOnce.stage().width);
    EXPECT_EQ(inSteps.stage().height, atOnce.stage().height);
    ASSERT_EQ(inSteps.symbols().size(), atOnce.symbols().size());
    for (const auto& [name, symbol] : atOnce.symbols()) {
        const engine::Symbol* other = inSteps.find(name);
        ASSERT_NE(other, nullptr) << name;
        ASSERT_EQ(other->children.size(), symbol.children.size()) << name;
        for (std::size_t i = 0; i < symbol.children.size(); ++i) {
            const engine::Placement &a = symbol.children[i], &b = other->children[i];
            EXPECT_EQ(b.name, a.name) << name;
            EXPECT_EQ(b.x, a.x) << name << "." << a.name;
            EXPECT_EQ(b.y, a.y) << name << "." << a.name;
        }
    }
}

}  // namespace
