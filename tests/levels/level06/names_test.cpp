// Every flag, view label, hook and child that level 6's tables and clips name is declared by the room and
// stands in the scene data where it is used; and the declaration holds one use rule per target.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene.h"
#include "levels/level06/clips.h"
#include "levels/level06/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

// The room's 36 clips with scripts, and the pick-up clip and twin of the fourth lock container.
TEST(Level6Names, EveryClipClassHasItsSymbol) {
    engine::SceneLibrary library;
    ASSERT_TRUE(engine::loadSceneFiles(levels::test::sceneFiles(), library).ok());
    const std::vector<room::NamedProp> clips = allClips();
    EXPECT_EQ(clips.size(), 38u);
    for (const room::NamedProp& p : clips) EXPECT_NE(library.find(p.symbol), nullptr) << p.symbol;
}

TEST(Level6Names, EachOfTheThirtySevenTargetsHasExactlyOneRule) {
    std::map<std::string, int> rulesPerTarget;
    for (const room::UseRule& r : useRules()) ++rulesPerTarget[r.target];
    EXPECT_EQ(rulesPerTarget.size(), 37u);
    for (int n = 1; n <= 37; ++n) EXPECT_EQ(rulesPerTarget["hitstobj" + std::to_string(n)], 1) << n;
}

}  // namespace
}  // namespace levels::level06::test
