// Every flag, view label, hook and child that level 10's tables and clips name is declared by the room
// and stands in the scene data where it is used.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "levels/level10/clips.h"
#include "levels/level10/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level10/level10_fixture.h"

namespace levels::level10::test {
namespace {

TEST(Level10Names, TablesAndClipsMatchTheDeclarationsAndTheScene) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const std::vector<room::NamedProp> clips = allClips();
    for (const std::string& problem : room::checkNames(room::G10, roomSetup(), "escLevel10", clips, library))
        ADD_FAILURE() << problem;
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
