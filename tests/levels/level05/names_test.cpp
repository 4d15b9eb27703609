// Every flag, view label, hook and child that level 5's tables and clips name is declared by the room and
// stands in the scene data where it is used.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "levels/level05/clips.h"
#include "levels/level05/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

TEST(Level5Names, TablesAndClipsMatchTheDeclarationsAndTheScene) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const std::vector<room::NamedProp> clips = allClips();
    for (const std::string& problem : room::checkNames(room::G5, roomSetup(), "escLevel5", clips, library))
        ADD_FAILURE() << problem;
    for (const room::NamedProp& p : clips) EXPECT_NE(library.find(p.symbol), nullptr) << p.symbol;
}

}  // namespace
}  // namespace levels::level05::test
