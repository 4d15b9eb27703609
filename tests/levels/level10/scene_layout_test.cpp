// The scene data as a player meets it: whatever the room parks lies outside the stage, and in every view,
// at every stage of the road, each wired child can be pressed at its centre and says what it is.
#include "levels/level10/setup.h"
#include "tests/levels/level10/road.h"
#include "tests/room/pressables.h"

namespace levels::level10::test {
namespace {

const char* const kViews[] = {"bg1", "s1",  "s2",  "s3",  "s4",  "s5",  "s6",  "s43", "s7", "s8",
                              "s12", "s11", "s13", "s10", "s15", "s16", "s18", "s19", "s20"};

class Level10SceneTest : public Level10Road {
  protected:
    void expectEveryViewPressable(const std::string& stage) {
        for (const char* label : kViews) {
            room().gotoView(label);
            advance(300);  // the widgets' controls are wired by then
            expectPressables(stage + ", view " + label);
        }
        // The open panels of the items in the bar, over the wall.
        room().gotoView("bg1");
        advance(1);
        const std::pair<int, int> panels[] = {{3, 1}, {4, 2}, {9, 3}, {14, 4}};
        for (auto [item, k] : panels) {
            if (!room().inventory().slotOf(item)) continue;
            openPanel(item);
            const std::string panel = "panel" + std::to_string(k) + "_mc";
            expectPressables(stage + ", " + panel);
            closePanel(k);
        }
    }
};

TEST_F(Level10SceneTest, WhatTheRoomParksLiesOutsideTheStage) {
    startLevel();
    for (int k = 6; k <= 30; ++k)
        EXPECT_TRUE(offStage(clip("inventory.pos" + std::to_string(k)))) << "slot " << k;
    for (int n = 1; n <= kItems; ++n)
        EXPECT_TRUE(offStage(clip("inventory.obj" + std::to_string(n)))) << "item " << n;
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(offStage(clip("panel" + std::to_string(k) + "_mc"))) << "panel " << k;
    // A page on: the slots of page 0 wait at the park point.
    room().pageNext();
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(offStage(clip("inventory.pos" + std::to_string(k)))) << "slot " << k;
    for (int k = 6; k <= 10; ++k)
        EXPECT_FALSE(offStage(clip("inventory.pos" + std::to_string(k)))) << "slot " << k;
}

TEST_F(Level10SceneTest, EveryWiredChildCanBePressedAtEveryStageOfTheRoad) {
    startLevel();
    expectEveryViewPressable("at the start");
    for (int s = Sofa; s < Door && !HasFailure(); ++s) {
        visit("bg1");
        playStep(static_cast<Step>(s));
        ASSERT_FALSE(HasFatalFailure());
        expectEveryViewPressable("after step " + std::to_string(s));
    }
}

}  // namespace
}  // namespace levels::level10::test
