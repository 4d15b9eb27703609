// The scene data as a player meets it: whatever the room parks lies outside the stage, and in every view,
// at the stages of the road, each wired child can be pressed at its centre and says what it is.
#include "levels/level06/setup.h"
#include "tests/levels/level06/level06_fixture.h"
#include "tests/room/pressables.h"

namespace levels::level06::test {
namespace {

class Level6SceneTest : public Level6Test {
  protected:
    void expectEveryViewPressable(const std::string& stage) {
        for (const room::View& v : room().setup().views) {
            room().gotoView(v.label);
            advance(v.label == "bg1" ? 10 : 1);  // the wall's start; the widgets' wiring
            expectPressables(stage + ", view " + v.label);
            for (int tries = 0; tries < 4 && view() != "bg1"; ++tries) room().gotoView("bg1");
        }
        room().gotoView("bg1");
        advance(10);
        for (int n : {1, 23, 39, 40}) {
            if (!room().inventory().slotOf(n)) continue;
            openPanel(n);
            const std::string panel = "panel" + std::to_string(n);
            expectPressables(stage + ", " + panel);
            closePanel(n);
        }
    }
};

TEST_F(Level6SceneTest, WhatTheRoomParksLiesOutsideTheStage) {
    startLevel();
    for (int k = 6; k <= 30; ++k) EXPECT_TRUE(offStage(clip(slot(k)))) << "slot " << k;
    for (int n = 1; n <= kItems; ++n) EXPECT_TRUE(offStage(clip(item(n)))) << "item " << n;
    for (int n : {1, 23, 39, 40}) EXPECT_TRUE(offStage(clip("panel" + std::to_string(n)))) << "panel " << n;
    room().pageNext();
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(offStage(clip(slot(k)))) << "slot " << k;
    for (int k = 6; k <= 10; ++k) EXPECT_FALSE(offStage(clip(slot(k)))) << "slot " << k;
}

TEST_F(Level6SceneTest, AnOpenPanelLeavesTheBarsSlotsUncovered) {
    playTo("# The bee's four parts");
    visit("bg1");
    openPanel(1);
    const engine::Rect panel = clip("panel1").stageBounds();
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(clip(slot(k)).stageBounds().intersects(panel)) << "slot " << k;
    EXPECT_TRUE(stageRect().contains({panel.left + panel.width, panel.top + panel.height}));
    closePanel(1);
    EXPECT_TRUE(offStage(clip("panel1")));
}

TEST_F(Level6SceneTest, EveryWiredChildCanBePressedAtTheStart) {
    startLevel();
    expectEveryViewPressable("at the start");
}

class Level6StageTest : public Level6SceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level6StageTest, EveryWiredChildCanBePressed) {
    ASSERT_NO_FATAL_FAILURE(playTo(GetParam()));
    if (room().panelOpen()) closePanel(1);  // the box's parts are put in with its panel open
    expectEveryViewPressable(GetParam());
}

// The bee's parts taken; the box's parts in place; the picture's pieces taken; the board, the tin and the
// phone done.
INSTANTIATE_TEST_SUITE_P(Road, Level6StageTest,
                         ::testing::Values("# Eight items", "# mark: the box's parts in place",
                                           "# The note (slot 11)", "# The tin's dials", "# The phone's code",
                                           "# Back at the desk"),
                         levels::test::markName);

}  // namespace
}  // namespace levels::level06::test
