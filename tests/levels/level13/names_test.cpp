// Every flag, view label, hook and child that level 13's tables and clips name is declared by the room
// and stands in the scene data where it is used.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "levels/level13/clips.h"
#include "levels/level13/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {
namespace {

TEST(Level13Names, TablesAndClipsMatchTheDeclarationsAndTheScene) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const std::vector<room::NamedProp> clips = allClips();
    for (const std::string& problem : room::checkNames(room::G10, roomSetup(), "escLevel13", clips, library))
        ADD_FAILURE() << problem;
}

TEST(Level13Names, EveryClipClassHasItsSymbol) {
    engine::SceneLibrary library;
    ASSERT_TRUE(engine::loadSceneFiles(sceneFiles(), library).ok());
    const std::vector<room::NamedProp> clips = allClips();
    EXPECT_EQ(clips.size(), 26u);
    for (const room::NamedProp& p : clips) EXPECT_NE(library.find(p.symbol), nullptr) << p.symbol;
}

}  // namespace
}  // namespace levels::level13::test
