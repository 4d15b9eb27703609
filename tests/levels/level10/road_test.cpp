// Level 10 played from its start to the level-complete page along its one road.
#include "tests/levels/level10/road.h"

namespace levels::level10::test {
namespace {

class Level10RoadTest : public Level10Road {};

TEST_F(Level10RoadTest, PlaysFromItsStartToTheLevelCompletePage) {
    playTo(Note);
    ASSERT_FALSE(HasFatalFailure());
    const int adsBefore = interstitials();
    playStep(Door);
    ASSERT_FALSE(HasFatalFailure());
    // The lock's own advert and the one of the hook that takes the note away.
    EXPECT_EQ(interstitials(), adsBefore + 2);
    EXPECT_EQ(view(), "s16");
    EXPECT_EQ(flag("opendoor"), 1);
    EXPECT_EQ(frame("escapeway"), 2);
    EXPECT_FALSE(shown("backbtn"));
    EXPECT_FALSE(clip("inventory.obj9").visible);
    advance(799);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(1);
    EXPECT_EQ(root->currentLabel(), "escapepage");
    EXPECT_GT(root->gameScore(10), 0);
}

}  // namespace
}  // namespace levels::level10::test
