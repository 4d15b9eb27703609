// The whole road of level 2 through real taps, from the tile to the level-complete page.
#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

TEST_F(Level2Test, TheRoadLeadsFromTheTileToTheLevelCompletePage) {
    startLevel();
    playUpTo("");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_FALSE(shown("inventory"));
    advance(499);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(1);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

}  // namespace
}  // namespace levels::level02::test
