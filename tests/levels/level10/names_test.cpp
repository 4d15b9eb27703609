// Level 10's clip classes and their symbols (the tables' names are checked for every built level by
// tests/levels/built_levels_test.cpp).
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "levels/level10/clips.h"
#include "levels/level10/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level10/level10_fixture.h"

namespace levels::level10::test {
namespace {

// The files level 10's symbols may live in.
std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("furniture.json"), app::test::sceneFile("level10.json")};
}

TEST(Level10Names, EveryClipClassHasItsSymbol) {
    engine::SceneLibrary library;
    ASSERT_TRUE(engine::loadSceneFiles(sceneFiles(), library).ok());
    const std::vector<room::NamedProp> clips = allClips();
    EXPECT_EQ(clips.size(), 24u);
    for (const room::NamedProp& p : clips) EXPECT_NE(library.find(p.symbol), nullptr) << p.symbol;
}

}  // namespace
}  // namespace levels::level10::test
