// Level 4's scene data as a player meets it: what the room parks lies outside the stage, and in every
// view and open panel, at several points of the road, each pressable child can be pressed at its centre
// and says what it is.
#include <functional>
#include <map>

#include "engine/names.h"
#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

bool hasCaption(const engine::Clip& c) {
    if (!c.caption().empty()) return true;
    for (const auto& child : c.children())
        if (hasCaption(*child)) return true;
    return false;
}

void walkTree(engine::Clip& c, const std::function<void(engine::Clip&)>& fn) {
    fn(c);
    for (const auto& child : c.children()) walkTree(*child, fn);
}

// The close button of each item's panel.
const std::map<int, std::string> kPanels{{1, "closeMc1"},  {2, "closeMc9"},   {7, "closeMc4"},
                                         {8, "closeMc6"},  {11, "closeMc12"}, {20, "closeMc7"},
                                         {21, "closeMc3"}, {22, "closeMc5"},  {23, "closeMc2"},
                                         {27, "closeMc8"}, {28, "closeMc11"}, {31, "closeMc13"}};

class Level4SceneTest : public Level4Test {
  protected:
    engine::Rect stageRect() {
        const auto& s = game_->runtime().stageSettings();
        return {0, 0, s.width, s.height};
    }
    bool offStage(engine::Clip& c) { return !c.stageBounds().intersects(stageRect()); }
    // An item not yet taken, or in a slot of another page, waits out of sight; so do closed panels.
    bool parked(engine::Clip& c) {
        for (engine::Clip* p = &c; p; p = p->parent())
            if (p->name().starts_with("panelMc") && offStage(*p)) return true;
        if (c.parent() != &clip("storagedevice")) return false;
        auto n = engine::numberAfter(c.name(), "obj");
        if (!n) return false;
        const int slot = slotOf(*n), page = room().inventory().page();
        return slot == 0 || slot <= 5 * page || slot > 5 * page + 5;
    }
    bool coveredArrow(engine::Clip& c) {
        return (c.name() == "next_inv" && shown("down_hit")) || (c.name() == "prev_inv" && shown("up_hit"));
    }
    void expectPressables(const std::string& where, engine::Clip* panel = nullptr) {
        engine::Clip& bar = clip("storagedevice");
        auto above = [&](engine::Clip& c) {
            for (engine::Clip* p = &c; p; p = p->parent())
                if (p == panel || p == &bar || p->name() == "next_inv" || p->name() == "prev_inv")
                    return true;
            return false;
        };
        walkTree(room(), [&](engine::Clip& c) {
            if (&c == &room() || !c.handCursor || !c.shownOnStage() || parked(c) || coveredArrow(c)) return;
            if (panel && !above(c)) return;
            const engine::Point p = player_->pressPoint(c);
            EXPECT_TRUE(stageRect().contains(p)) << where << ": " << c.path() << " lies off the stage";
            EXPECT_TRUE(player_->reachable(c))
                << where << ": a press on " << c.path() << " would hit "
                << (game_->runtime().hitTest(p) ? game_->runtime().hitTest(p)->path() : "nothing");
            EXPECT_TRUE(hasCaption(c)) << where << ": " << c.path() << " has no caption";
        });
    }
    void expectEveryViewPressable(const std::string& stage) {
        for (const room::View& v : room().setup().views) {
            room().gotoView(v.label);
            wait(1);
            expectPressables(stage + ", view " + v.label);
        }
        walk("bg1");
        for (const auto& [item, close] : kPanels) {
            if (slotOf(item) == 0) continue;
            openPanel(item);
            expectPressables(stage + ", the panel of item " + std::to_string(item), clip(close).parent());
            closePanel(close);
        }
    }
};

TEST_F(Level4SceneTest, WhatTheRoomParksLiesOutsideTheStage) {
    startLevel();
    for (int k = 6; k <= 30; ++k)
        EXPECT_TRUE(offStage(clip("storagedevice.pos" + std::to_string(k)))) << "slot " << k;
    for (int n = 1; n <= 35; ++n)
        EXPECT_TRUE(offStage(clip("storagedevice.obj" + std::to_string(n)))) << "item " << n;
    for (const char* p : {"panelMc1", "panelMc2", "panelMc3", "panelMc4", "panelMc5", "panelMc6", "panelMc7",
                          "panelMc8", "panelMc9", "panelMc11", "panelMc12", "panelMc13"})
        EXPECT_TRUE(offStage(clip(p))) << p;
    room().pageNext();
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(offStage(clip("storagedevice.pos" + std::to_string(k)))) << "slot " << k << " parked";
}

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
        expectEveryViewPressable(std::string("at ") + mark);
    }
}

}  // namespace
}  // namespace levels::level04::test
