// The exit: the door's view with the lock opened ends the level at once and once, locking the room under
// both blockers.
#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5Exit : public Level5Test {};

TEST_F(Level5Exit, TheDoorsViewWithTheLockOpenedEndsTheLevelAtOnceAndOnce) {
    startLevel();
    advance(2000);
    setFlags({"use7", "gg12", "gap9", "use9"});
    const int flushes = fakes().store.flushes();
    enter("zoom30");
    EXPECT_EQ(frame("ddd"), 13);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_FALSE(root->find("options")->visible);
    EXPECT_EQ(fakes().store.flushes(), flushes + 1);
    EXPECT_GT(root->gameScore(5), 0);
    enter("zoom1");
    enter("zoom30");
    EXPECT_EQ(fakes().store.flushes(), flushes + 1) << "the level ends once";
    advance(400);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(100);
    EXPECT_EQ(root->currentLabel(), "escapepage");
}

}  // namespace
}  // namespace levels::level05::test
