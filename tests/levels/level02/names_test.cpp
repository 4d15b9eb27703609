// Every clip symbol of level 2's scene has its class (the tables' names are checked for every built level
// by tests/levels/built_levels_test.cpp).
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "levels/level02/clips.h"
#include "levels/level02/setup.h"
#include "levels/levels.h"
#include "room/generation.h"
#include "room/level_entry.h"
#include "room/name_check.h"
#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

// The placeholder art's own symbols start with "L2", the item carriers with "invobj"; every other symbol
// of the level's scene file is a clip that needs its class, and every class its symbol.
TEST(Level2Names, EveryClipSymbolHasItsClassAndEveryClassItsSymbol) {
    engine::SceneLibrary library;
    ASSERT_TRUE(engine::loadSceneFiles(sceneFiles(), library).ok());
    engine::SymbolRegistry registry;
    room::registerLevel(registry, *findLevel(2));
    for (const auto& [name, symbol] : library.symbols()) {
        if (symbol.file.find("level02.json") == std::string::npos) continue;
        if (name.starts_with("L2") || name.starts_with("invobj")) continue;
        EXPECT_TRUE(registry.contains(name)) << name << " has no class";
    }
    for (const auto& [name, factory] : registry.all()) EXPECT_NE(library.find(name), nullptr) << name;
}

}  // namespace
}  // namespace levels::level02::test
