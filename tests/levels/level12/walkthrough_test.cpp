// Level 12's walkthrough replayed line by line, with a look at every step of the road as a player sees
// it, and the advert calls on the way: the seven locks, the pair of clocks and the door's handle.
#include <gtest/gtest.h>

#include "tests/levels/level_fixture.h"
#include "tests/levels/walkthrough_check.h"

namespace levels::level12::test {
namespace {

TEST(Level12Walkthrough, EveryStepOfTheRoadCanBePlayedAsItIsSeenWithNineAdverts) {
    const levels::test::WalkthroughRun run =
        levels::test::playWalkthrough(LEVEL12_WALKTHROUGH, levels::test::sceneFiles());
    for (const std::string& p : run.problems) ADD_FAILURE() << p;
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.screen, "escapepage");
    EXPECT_EQ(run.interstitials, 9);
}

}  // namespace
}  // namespace levels::level12::test
