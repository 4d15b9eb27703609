// The scene data as a player meets it: whatever the room parks lies outside the stage, and in every view,
// with the props closed and with them open, each wired child can be pressed at its centre and says what
// it is; the hover caption covers nothing that can be pressed.
#include "tests/levels/level03/level3_fixture.h"
#include "tests/room/pressables.h"

namespace levels::level03::test {
namespace {

const char* const kViews[] = {"pg1",   "pg2",   "zpg1",  "zpg2",  "zpg3",  "zpg4",  "zpg5",  "zpg7",
                              "zpga8", "zpg8",  "zpg9",  "zpg10", "zpg11", "zpg12", "zpg13", "zpg14",
                              "zpg15", "zpg16", "z17",   "z18",   "zpg20", "zpg21", "zpg22", "zpg23",
                              "zpg24", "zpg25", "zpg26", "zpg27", "zpg28", "zpg29", "zpg30", "zpg31",
                              "zpg32", "zpg33", "zpg34", "zpg35"};

class Level3SceneTest : public Level3Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startLevel()); }
    void expectEveryViewPressable(const std::string& stage) {
        for (const char* label : kViews) {
            enter(label);
            expectPressables(stage + ", view " + label);
        }
    }
};

TEST_F(Level3SceneTest, WhatTheRoomParksLiesOutsideTheStage) {
    for (int k = 6; k <= 30; ++k)
        EXPECT_TRUE(offStage(clip("invantory.pos" + std::to_string(k)))) << "slot " << k;
    for (int n = 1; n <= 30; ++n) EXPECT_TRUE(offStage(clip(item(n)))) << "item " << n;
    EXPECT_TRUE(offStage(clip("panel1_mc")));
    EXPECT_TRUE(offStage(clip("panel2_mc")));
    for (int n = 1; n <= 6; ++n) give(n);
    room().pageNext();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(offStage(clip("invantory.pos" + std::to_string(k)))) << "slot " << k;
        EXPECT_TRUE(offStage(clip(item(k)))) << "item " << k;
    }
    EXPECT_FALSE(offStage(clip(item(6))));
}

TEST_F(Level3SceneTest, EveryWiredChildCanBePressedWithThePropsClosedAndOpen) {
    for (int n : {1, 2, 3, 29, 30}) give(n);
    expectEveryViewPressable("at the start");
    for (const char* f : {"d1",  "d2",   "d3",  "d4",  "d5",  "dd6",  "dd7", "dd8", "dd9", "d11", "d12",
                          "d13", "dd16", "d17", "d18", "d19", "d20",  "d21", "d22", "d23", "d24", "d27",
                          "d28", "d29",  "d14", "d15", "d33", "dd35", "d59", "d61", "d67", "d70"})
        room().setFlag(f);
    expectEveryViewPressable("with the props open");
    for (const char* f : {"z4", "d34", "z1", "z3", "d60", "d62", "d68", "d71"}) room().setFlag(f);
    expectEveryViewPressable("later on");
    // The open boot panels over the first wall, their boots clicked.
    enter("pg1");
    for (const auto& [boot, panel, shoe] :
         {std::tuple{29, "panel1_mc", "panel1_mc.boot2"}, std::tuple{30, "panel2_mc", "panel2_mc.d1"}}) {
        select(boot);
        expectPressables(std::string("the panel of item ") + std::to_string(boot));
        click(shoe);
        expectPressables(std::string("the opened boot ") + std::to_string(boot));
        click(std::string(panel) + (boot == 29 ? ".close1" : ".close2"));
    }
}

}  // namespace
}  // namespace levels::level03::test
