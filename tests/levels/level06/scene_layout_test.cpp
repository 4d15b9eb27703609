// The scene data as a player meets it: whatever the room parks lies outside the stage, and in every view,
// at the stages of the road, each wired child can be pressed at its centre and says what it is.
#include <functional>

#include "engine/names.h"
#include "levels/level06/setup.h"
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

bool hasCaption(const engine::Clip& c) {
    if (!c.caption().empty()) return true;
    for (const auto& child : c.children())
        if (hasCaption(*child)) return true;
    return false;
}

void walk(engine::Clip& c, const std::function<void(engine::Clip&)>& fn) {
    fn(c);
    for (const auto& child : c.children()) walk(*child, fn);
}

class Level6SceneTest : public Level6Test {
  protected:
    engine::Rect stageRect() const {
        const auto& s = runtime().stageSettings();
        return {0, 0, s.width, s.height};
    }
    bool offStage(engine::Clip& c) const { return !c.stageBounds().intersects(stageRect()); }
    bool inClosedPanel(engine::Clip& c) const {
        for (engine::Clip* p = &c; p; p = p->parent())
            if (p->parent() == &const_cast<Level6SceneTest*>(this)->room() &&
                p->name().starts_with("panel") && p->x < 0)
                return true;
        return false;
    }
    // An item not yet taken, or in a slot of another page, waits out of sight.
    bool parkedItem(engine::Clip& c) {
        if (c.parent() != &clip("storagedevice")) return false;
        auto n = engine::numberAfter(c.name(), "stobj");
        if (!n) return false;
        auto s = room().inventory().slotOf(*n);
        const int page = room().inventory().page();
        return !s || *s <= 5 * page || *s > 5 * page + 5;
    }
    bool coveredArrow(engine::Clip& c) {
        if (c.name() == "next_inv") return shown("nhit");
        if (c.name() == "prev_inv") return shown("phit");
        return false;
    }

    // Every shown child with the hand cursor is pressed at its centre by a press there, and reads as
    // something on the screen. With a panel open, only the panel and the bar above its blocker.
    void expectPressables(const std::string& where, const engine::Clip* panel = nullptr) {
        auto above = [&](engine::Clip& c) {
            for (engine::Clip* p = &c; p; p = p->parent())
                if (p == panel || p == &clip("storagedevice")) return true;
            return false;
        };
        walk(room(), [&](engine::Clip& c) {
            if (panel && !above(c)) return;
            if (&c == &room() || !c.handCursor || !c.shownOnStage() || inClosedPanel(c) || coveredArrow(c) ||
                parkedItem(c))
                return;
            const engine::Point p =
                c.width() > 0 ? c.localToGlobal(c.ownRect().centre()) : c.stageBounds().centre();
            EXPECT_TRUE(stageRect().contains(p)) << where << ": " << c.path() << " lies off the stage";
            bool within = false;
            for (const engine::Clip* hit = runtime().hitTest(p); hit; hit = hit->parent())
                within = within || hit == &c;
            EXPECT_TRUE(within) << where << ": a press on " << c.path() << " would hit "
                                << (runtime().hitTest(p) ? runtime().hitTest(p)->path() : "nothing");
            EXPECT_TRUE(hasCaption(c)) << where << ": " << c.path() << " has no caption";
        });
    }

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
            expectPressables(stage + ", " + panel, &clip(panel));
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
