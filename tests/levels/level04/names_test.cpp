// Every flag, view label, hook and child that level 4's tables and clips name is declared by the room
// and stands in the scene data where it is used.
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/scene.h"
#include "levels/level04/setup.h"
#include "room/generation.h"
#include "room/name_check.h"

namespace levels::level04::test {
namespace {

TEST(Level4Names, TablesAndClipsMatchTheDeclarationsAndTheScene) {
    engine::SceneLibrary library;
    std::vector<std::string> errors;
    ASSERT_TRUE(app::loadScenes(app::sceneDirectory(), library, errors)) << errors.front();
    const std::vector<room::NamedProp> clips = allClips();
    for (const std::string& problem : room::checkNames(room::G4, roomSetup(), "escLevel4", clips, library))
        ADD_FAILURE() << problem;
    for (const room::NamedProp& p : clips) EXPECT_NE(library.find(p.symbol), nullptr) << p.symbol;
}

}  // namespace
}  // namespace levels::level04::test
