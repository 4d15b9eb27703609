// Level 4's scene data as a player meets it: what the room parks lies outside the stage, an open panel
// leaves the bar uncovered, and in every view and open panel, at several points of the road, each
// pressable child can be pressed at its centre and says what it is.
#include <map>

#include "tests/levels/level04/level4_fixture.h"
#include "tests/room/pressables.h"

namespace levels::level04::test {
namespace {

// The close button of each item's panel.
const std::map<int, std::string> kPanels{{1, "closeMc1"},  {2, "closeMc9"},   {7, "closeMc4"},
                                         {8, "closeMc6"},  {11, "closeMc12"}, {20, "closeMc7"},
                                         {21, "closeMc3"}, {22, "closeMc5"},  {23, "closeMc2"},
                                         {27, "closeMc8"}, {28, "closeMc11"}, {31, "closeMc13"}};

class Level4SceneTest : public Level4Test {
  protected:
    void expectPlayable(const std::string& where) {
        for (const std::string& p : room::test::unpressable(runtime(), room()))
            ADD_FAILURE() << where << ": " << p;
        for (const std::string& p : room::test::notParked(runtime(), room()))
            ADD_FAILURE() << where << ": " << p;
    }
    void expectEveryViewPlayable(const std::string& stage) {
        for (const room::View& v : room().setup().views) {
            room().gotoView(v.label);
            wait(1);
            expectPlayable(stage + ", view " + v.label);
        }
        walk("bg1");
        for (const auto& [item, close] : kPanels) {
            if (slotOf(item) == 0) continue;
            openPanel(item);
            expectPlayable(stage + ", the panel of item " + std::to_string(item));
            closePanel(close);
        }
    }
};

TEST_F(Level4SceneTest, AnOpenPanelLeavesTheBarAndItsArrowsUncovered) {
    startLevel();
    room().takeItem(31);
    openPanel(31);
    const engine::Rect panel = clip("panelMc13").stageBounds();
    for (const char* c : {"next_inv", "prev_inv", "storagedevice.pos1", "storagedevice.pos5"})
        EXPECT_FALSE(panel.intersects(clip(c).stageBounds())) << c;
}

TEST_F(Level4SceneTest, EveryPressableChildCanBePressedAtEveryStageOfTheRoad) {
    for (const char* mark : {"bureau", "antenna", "robot", "power", "door"}) {
        SCOPED_TRACE(mark);
        restart();
        playTo(mark);
        if (room().panelOpen()) closePanel("closeMc13");  // the robot's, open across its sections
        walk("bg1");
        expectEveryViewPlayable(std::string("at ") + mark);
    }
}

}  // namespace
}  // namespace levels::level04::test
