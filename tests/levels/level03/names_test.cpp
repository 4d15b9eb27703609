// Every flag, view label, hook and child that level 3's tables and clips name is declared by the room
// and stands in the scene data where it is used.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "levels/level03/clips.h"
#include "levels/level03/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

TEST(Level3Names, TablesAndClipsMatchTheDeclarationsAndTheScene) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const std::vector<room::NamedProp> clips = allClips();
    for (const std::string& problem : room::checkNames(room::G3, roomSetup(), "escLevel3", clips, library))
        ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace levels::level03::test
