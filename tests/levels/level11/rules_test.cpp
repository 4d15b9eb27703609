// Level 11's rules that are easy to get wrong: where back leads from each close-up, also after a lock's
// jump, and the boxes of items 1 and 13 that turn back when their panel closes before the lock is open.
#include <gtest/gtest.h>

#include "tests/levels/level11/level11_fixture.h"

namespace levels::level11::test {
namespace {

class Level11RulesTest : public Level11Test {
  protected:
    void back() { ASSERT_TRUE(tap("backbtn")) << "back from " << view(); }
    // Each helper asserts its own tap, and a failed ASSERT_TRUE returns from the helper alone, so
    // the test that called it runs on.
    void openPanel(int item) {
        ASSERT_TRUE(tap("inventory.obj" + std::to_string(item)));
        advance(1000);
    }
    // Takes the panel's number, which need not be the item's: item 13 opens panel 8, while item 1
    // opens panel 1.
    void closePanel(int panel) {
        ASSERT_TRUE(tap("panel" + std::to_string(panel) + "_mc.close" + std::to_string(panel)));
        advance(1000);
    }
};

TEST_F(Level11RulesTest, BackLeadsToEachViewsParentHoweverItWasReached) {
    startLevel();
    struct Case {
        const char* label;
        std::vector<const char*> backs;
    };
    // Each chain ends at the wall, so the next case starts there without a restart. The jump to
    // "s25" skips its parents, yet five presses must pass "s15", "s14", "s1" and "s10" before
    // "bg1".
    const Case cases[] = {
        {"s9", {"s8", "bg1"}},
        {"s1", {"s10", "bg1"}},
        {"s25", {"s15", "s14", "s1", "s10", "bg1"}},
        {"s20", {"s22", "s1", "s10", "bg1"}},
        {"s13", {"s12", "s1", "s10", "bg1"}},
    };
    for (const Case& c : cases) {
        room().gotoView(c.label);
        for (const char* to : c.backs) {
            back();
            EXPECT_EQ(view(), to) << "from " << c.label;
        }
    }
}

TEST_F(Level11RulesTest, AfterALocksJumpBackLeadsOnFromTheViewItOpened) {
    startLevel();
    // No lock is solved here: gotoView stands in for its jump. "s8" is entered from "s1" but must
    // still lead to "bg1".
    const std::pair<const char*, const char*> cases[] = {{"s8", "bg1"}, {"s12", "s1"}, {"s15", "s14"}};
    for (const auto& [opened, parent] : cases) {
        room().gotoView("s1");  // an unrelated stack below
        room().gotoView(opened);
        back();
        EXPECT_EQ(view(), parent) << "from " << opened;
    }
}

TEST_F(Level11RulesTest, ABoxClosedBeforeItsLockIsOpenTurnsBackAndItsLockStartsAfresh) {
    startLevel();
    room().gotoView("s3");
    ASSERT_TRUE(tap("object1"));
    // The second round shows that a box turned back can be opened again.
    for (int round = 0; round < 2; ++round) {
        openPanel(1);
        ASSERT_TRUE(tap("panel1_mc.boxx.boxx1"));
        EXPECT_EQ(frame("panel1_mc.boxx"), 2);
        advance(300);
        ASSERT_TRUE(tap("panel1_mc.boxx.puzzlec1.z1"));
        EXPECT_EQ(frame("panel1_mc.boxx.puzzlec1.z1"), 2);
        closePanel(1);
        EXPECT_EQ(frame("panel1_mc.boxx"), 1) << "round " << round;
        EXPECT_EQ(frame("inventory.obj1"), 1);
        EXPECT_TRUE(shown("inventory.obj1"));
    }
    // The last round left the dial on frame 2, so reading 1 here proves its position was not kept.
    openPanel(1);
    ASSERT_TRUE(tap("panel1_mc.boxx.boxx1"));
    EXPECT_EQ(frame("panel1_mc.boxx.puzzlec1.z1"), 1) << "the lock is built afresh with the box's frame 2";
}

}  // namespace
}  // namespace levels::level11::test
