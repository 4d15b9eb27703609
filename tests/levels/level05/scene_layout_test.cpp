// The scene data as a player meets it: whatever the room parks lies outside the stage, the open panels
// leave the bar free, and in every view the player can reach, at every stage of the road, each wired
// child can be pressed at its centre and says what it is.
#include "levels/level05/setup.h"
#include "tests/levels/level05/level5_fixture.h"
#include "tests/room/pressables.h"

namespace levels::level05::test {
namespace {

const char* const kViews[] = {"bg1",    "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom6",  "zoom7",  "zoom8",
                              "zoom10", "zoom11", "zoom15", "zoom16", "zoom17", "zoom18", "zoom19", "zoom20",
                              "zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "zoom26", "zoom27", "zoom28",
                              "zoom29", "zoom30", "zoom32", "zoom35", "zoom36"};

class Level5SceneTest : public Level5Test {
  protected
      :  // In every view, and in the open panels of the items in the bar. A chain that replays at a view's
    // entry (the boat, the hut, the box once their items are used) marks a view whose way in is gone:
    // nothing is meant to be pressed under its blocker.
    void expectEveryViewPressable(const std::string& stage) {
        for (const char* label : kViews) {
            room().gotoView(label);
            advance(300);  // the widgets' keys are wired by then
            expectPressables(stage + ", view " + label);
        }
        room().gotoView("bg1");
        advance(10);
        for (int k = 1; k <= 2; ++k) {
            if (!room().inventory().slotOf(k)) continue;
            openPanel(k);
            expectPressables(stage + ", panel" + std::to_string(k));
            closePanel(k);
        }
    }
};

TEST_F(Level5SceneTest, WhatTheRoomParksLiesOutsideTheStageAndTheOpenPanelsLeaveTheBarFree) {
    startLevel();
    for (int k = 6; k <= 30; ++k)
        EXPECT_TRUE(offStage(clip("storagedevice.pos" + std::to_string(k)))) << "slot " << k;
    for (int n = 1; n <= kItems; ++n)
        EXPECT_TRUE(offStage(clip("storagedevice.stobj" + std::to_string(n)))) << "item " << n;
    for (int k = 1; k <= 2; ++k) {
        const std::string panel = "panel" + std::to_string(k);
        EXPECT_TRUE(offStage(clip(panel))) << panel;
        clip(panel).setPosition(486.95, 202.85);
        for (int s = 1; s <= 5; ++s)
            EXPECT_FALSE(clip(panel).stageBounds().intersects(
                clip("storagedevice.pos" + std::to_string(s)).stageBounds()))
                << panel << " over slot " << s;
        EXPECT_TRUE(stageRect().contains(clip(panel).stageBounds().centre()));
    }
    // The park point of a page the bar never reaches lies off the stage as well.
    room().pageNext();
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(offStage(clip("storagedevice.pos" + std::to_string(k)))) << "slot " << k;
}

TEST_F(Level5SceneTest, EveryWiredChildCanBePressedAtTheStart) {
    startLevel();
    expectEveryViewPressable("at the start");
}

class Level5StageTest : public Level5SceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level5StageTest, EveryWiredChildCanBePressed) {
    ASSERT_NO_FATAL_FAILURE(playTo(GetParam()));
    expectEveryViewPressable(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Road, Level5StageTest, ::testing::ValuesIn(kRoadStages), levels::test::markName);

TEST_F(Level5SceneTest, TheRoadEndsOnTheLevelCompletePage) {
    playTo("# mark: the door view");
    advance(500);
    EXPECT_EQ(root->currentLabel(), "escapepage");
    EXPECT_GT(root->gameScore(5), 0);
}

}  // namespace
}  // namespace levels::level05::test
