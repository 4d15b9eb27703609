// Every flag, view label, hook and child that level 7's tables and clips name is declared by the room
// and stands in the scene data where it is used.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "levels/level07/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level07/level7_fixture.h"

namespace levels::level07::test {
namespace {

TEST(Level7Names, TablesAndClipsMatchTheDeclarationsAndTheScene) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    for (const std::string& problem :
         room::checkNames(room::G5, roomSetup(), "escLevel7", allClips(), library))
        ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace levels::level07::test
