// Plays level 4's walkthrough line by line, looking at every step of the road as a player sees it; on the
// way from the tile to the level-complete page the interstitial advert is called once by each of the ten
// widgets that open a locker or the boat, the rocket, the board, the complete robot and the door (the
// book-key lock calls none).
#include <gtest/gtest.h>

#include "tests/levels/walkthrough_check.h"
#include "tests/support/game_fixture.h"

namespace levels::level04::test {
namespace {

TEST(Level4Walkthrough, EveryStepOfTheRoadCanBePlayedAsItIsSeen) {
    const levels::test::WalkthroughRun run = levels::test::playWalkthrough(
        LEVEL04_WALKTHROUGH, {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
                              app::test::sceneFile("furniture.json"), app::test::sceneFile("level04.json")});
    for (const std::string& p : run.problems) ADD_FAILURE() << p;
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.screen, "escapepage");
    EXPECT_EQ(run.interstitials, 15);
}

}  // namespace
}  // namespace levels::level04::test
