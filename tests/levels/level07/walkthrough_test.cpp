// Plays level 7's walkthrough line by line, looking at every step of the road as a player sees it; on
// the way from the tile to the level-complete page the interstitial advert is called once by each of the
// five locks, by item 14's last return and by the door.
#include <gtest/gtest.h>

#include "tests/levels/level07/level7_fixture.h"
#include "tests/levels/walkthrough_check.h"

namespace levels::level07::test {
namespace {

TEST(Level7Walkthrough, EveryStepOfTheRoadCanBePlayedAsItIsSeen) {
    const levels::test::WalkthroughRun run =
        levels::test::playWalkthrough(LEVEL07_WALKTHROUGH, levels::test::sceneFiles());
    for (const std::string& p : run.problems) ADD_FAILURE() << p;
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.screen, "escapepage");
    EXPECT_EQ(run.interstitials, 7);
}

}  // namespace
}  // namespace levels::level07::test
