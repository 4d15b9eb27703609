// The art's promise for level 1: whatever waits out of sight lies outside the stage while everything the
// player needs stays pressable (its tables' names are checked with every built level's).
#include <gtest/gtest.h>

#include "levels/level01/clips.h"
#include "levels/level01/setup.h"
#include "room/generation.h"
#include "room/name_check.h"
#include "tests/levels/level01/level1_fixture.h"

namespace levels::level01::test {
namespace {

bool liesOffStage(const engine::Clip& c, const engine::StageSettings& stage) {
    const engine::Rect r = c.stageBounds();
    return r.right() <= 0 || r.bottom() <= 0 || r.left >= stage.width || r.top >= stage.height;
}

TEST_F(Level1Test, WhatWaitsOutOfSightLiesOutsideTheStage) {
    const auto& stage = runtime().stageSettings();
    for (int n : {2, 4, 6, 8})
        EXPECT_TRUE(liesOffStage(clip("panelMc" + std::to_string(n)), stage)) << "panel " << n;
    for (int n = 1; n <= kItems; ++n)
        EXPECT_TRUE(liesOffStage(clip("inventory.obj" + std::to_string(n)), stage))
            << "icon " << n << " before its pick-up";
    for (int k = 6; k <= 30; ++k)
        EXPECT_TRUE(liesOffStage(clip("inventory.pos" + std::to_string(k)), stage))
            << "slot " << k << " at its home";
    // Paging parks the slots of earlier pages.
    for (int n = 1; n <= 6; ++n) give(n);
    click("next_inv");
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(liesOffStage(clip("inventory.pos" + std::to_string(k)), stage)) << "slot " << k;
    EXPECT_FALSE(liesOffStage(clip("inventory.obj6"), stage));
}

TEST_F(Level1Test, EveryHotspotOpensItsCloseUpAndBackLeadsToTheWall) {
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE("hit" + std::to_string(k));
        open(k);
        click("bck_btn");
        EXPECT_EQ(view(), "bg");
    }
}

}  // namespace
}  // namespace levels::level01::test
