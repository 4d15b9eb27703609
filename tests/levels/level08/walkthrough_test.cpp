// Plays level 8's walkthrough line by line, looking at every step of the road as a player sees it; on
// the way from the tile to the level-complete page the interstitial advert is called once by each of the
// four dial locks and the phone, and by the door: the claw machine calls none, and the bulb lock none
// when its last latch comes from a confirm button.
#include <gtest/gtest.h>

#include "tests/levels/level08/level8_fixture.h"
#include "tests/levels/walkthrough_check.h"

namespace levels::level08::test {
namespace {

TEST(Level8Walkthrough, EveryStepOfTheRoadCanBePlayedAsItIsSeen) {
    const levels::test::WalkthroughRun run =
        levels::test::playWalkthrough(LEVEL08_WALKTHROUGH, levels::test::sceneFiles());
    for (const std::string& p : run.problems) ADD_FAILURE() << p;
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.screen, "escapepage");
    EXPECT_EQ(run.interstitials, 5);
}

}  // namespace
}  // namespace levels::level08::test
