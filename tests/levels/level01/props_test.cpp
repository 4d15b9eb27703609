// Level 1's props over time: the vase under the room's blocker, animations that a view change cuts
// short, the start that runs once, and the door that ends the level exactly once.
#include <gtest/gtest.h>

#include "shell/mainclass.h"
#include "tests/levels/level01/level1_fixture.h"

namespace levels::level01::test {
namespace {

// Splitting the wait into 1199 and 1 ms pins the end of the filling to exactly 1200 ms: frame 5
// and the blocker hold until then, and the refused taps show that neither the view nor the bar can
// be used meanwhile.
TEST_F(Level1Test, TheVaseFillsUnderTheBlockerAndThenOffersItsKey) {
    give(3);
    open(9);
    use(3, "flowerWas");
    EXPECT_TRUE(shown("stopPanel"));
    EXPECT_FALSE(tap("bck_btn"));
    EXPECT_FALSE(tap("inventory.obj3"));
    advance(1199);
    EXPECT_EQ(view(), "zs9");
    EXPECT_EQ(clip("flowerWas").currentFrame(), 5);
    EXPECT_TRUE(shown("stopPanel"));
    advance(1);
    EXPECT_EQ(clip("flowerWas").currentFrame(), 6);
    EXPECT_FALSE(shown("stopPanel"));
    click("flowerWas.thing12");
    EXPECT_TRUE(room().isSet("temp12"));
    back();
    EXPECT_EQ(clip("flowerWas").currentFrame(), 6);
}

// restFrame is the frame the prop must show when its view is entered again; thing is a child of
// the prop, so the first case clicks car.thing13.
struct CutShort {
    const char* name;
    int item;
    int closeUp;
    const char* prop;
    int restFrame;
    const char* thing;
};

void PrintTo(const CutShort& c, std::ostream* os) { *os << c.name; }

class LeftMidway : public Level1Test, public ::testing::WithParamInterface<CutShort> {};

// The test advances no time between use() and back(), so the view is left before the animation has
// run. The last open() starts in the close-up itself and walks out and in again, which checks the
// taken thing on a fresh entry.
TEST_P(LeftMidway, ShowsThePropFinishedAtTheNextEntry) {
    const CutShort& c = GetParam();
    give(c.item);
    open(c.closeUp);
    use(c.item, c.prop);
    back();
    open(c.closeUp);
    EXPECT_EQ(clip(c.prop).currentFrame(), c.restFrame);
    click(std::string(c.prop) + "." + c.thing);
    open(c.closeUp);
    EXPECT_FALSE(shown(std::string(c.prop) + "." + c.thing)) << "taken things stay taken";
}

INSTANTIATE_TEST_SUITE_P(Level1, LeftMidway,
                         ::testing::Values(CutShort{"car", 12, 4, "car", 15, "thing13"},
                                           CutShort{"penBox", 5, 12, "bluePenBox", 4, "thing7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level1Test, LaterArrivalsAtTheWallNeitherRestartNorSaveAgain) {
    const engine::TimerId clock = root->tId(1);
    EXPECT_NE(clock, 0u);
    const int saves = fakes().store.flushes();
    // Without at least one save by now, the equal counts below would also hold for a room that
    // never saves.
    EXPECT_GE(saves, 1);
    give(1);
    for (int i = 0; i < 3; ++i) {
        open(5);
        back();
    }
    EXPECT_EQ(root->tId(1), clock);
    EXPECT_EQ(fakes().store.flushes(), saves);
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_FALSE(root->ophide().visible);
}

class Door : public Level1Test {
  protected:
    // Advances no time itself, so callers count their waits from the use of the key.
    void unlock() {
        give(16);
        open(14);
        use(16, "door");
        ASSERT_TRUE(room().isSet("d18"));
        ASSERT_EQ(clip("door").currentFrame(), 2);
    }
    // savesBefore must be read before unlock(), since the last check asks for a save made after
    // it. The 5000 ms give a second ending time to show up as another save.
    void expectEndedOnce(int savesBefore) {
        EXPECT_EQ(root->currentLabel(), "escapepage");
        EXPECT_GT(root->gameScore(1), 0);
        const int saves = fakes().store.flushes();
        const int time = root->timeCount(1);
        advance(5000);
        EXPECT_EQ(root->currentLabel(), "escapepage");
        EXPECT_EQ(fakes().store.flushes(), saves);
        EXPECT_EQ(root->timeCount(1), time) << "the clock stopped";
        EXPECT_GT(saves, savesBefore);
    }
};

TEST_F(Door, TheKeyLocksTheRoomAndTheLevelEndsOnce) {
    advance(2000);  // some play time, for a score above zero
    const int saves = fakes().store.flushes();
    unlock();
    EXPECT_TRUE(shown("stopPanel"));
    EXPECT_FALSE(shown("gnd2"));
    EXPECT_FALSE(tap("bck_btn"));
    EXPECT_FALSE(tap("door"));
    advance(300);
    EXPECT_EQ(clip("door").currentFrame(), 3);
    for (const char* gone : {"bck_btn", "inventory", "next_inv", "prev_inv"})
        EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_FALSE(root->options().visible);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(499);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(1);
    expectEndedOnce(saves);
}

TEST_F(Door, TheLevelStillEndsOnceWhenTheDoorsViewIsLeftMidway) {
    advance(2000);
    const int saves = fakes().store.flushes();
    unlock();
    // Called directly because the back button takes no press once the key is used. The waits of
    // 100 + 700 ms make the same 800 as 300 + 499 + 1 in the test above, so leaving the view does
    // not delay the ending.
    room().gotoView("bg");
    advance(100);
    room().gotoView("zs14");
    EXPECT_EQ(clip("door").currentFrame(), 1);
    advance(700);
    expectEndedOnce(saves);
}

}  // namespace
}  // namespace levels::level01::test
