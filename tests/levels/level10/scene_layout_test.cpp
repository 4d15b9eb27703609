// The scene data as a player meets it: whatever the room parks lies outside the stage, and in every view,
// at every stage of the road, each wired child can be pressed at its centre and says what it is.
#include <functional>

#include "engine/names.h"
#include "levels/level10/setup.h"
#include "tests/levels/level10/road.h"

namespace levels::level10::test {
namespace {

const char* const kViews[] = {"bg1", "s1",  "s2",  "s3",  "s4",  "s5",  "s6",  "s43", "s7", "s8",
                              "s12", "s11", "s13", "s10", "s15", "s16", "s18", "s19", "s20"};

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

class Level10SceneTest : public Level10Road {
  protected:
    engine::Rect stageRect() const {
        const auto& s = runtime().stageSettings();
        return {0, 0, s.width, s.height};
    }
    bool offStage(engine::Clip& c) const { return !c.stageBounds().intersects(stageRect()); }
    bool inClosedPanel(engine::Clip& c) const {
        for (engine::Clip* p = &c; p; p = p->parent())
            if (p->name().starts_with("panel") && p->name().ends_with("_mc") && p->x < 0) return true;
        return false;
    }
    // An item not yet taken, or in a slot of another page, waits out of sight.
    bool parkedItem(engine::Clip& c) {
        if (c.parent() != &clip("inventory")) return false;
        auto n = engine::numberAfter(c.name(), "obj");
        if (!n) return false;
        auto slot = room().inventory().slotOf(*n);
        const int page = room().inventory().page();
        return !slot || *slot <= 5 * page || *slot > 5 * page + 5;
    }
    bool coveredArrow(engine::Clip& c) {
        if (c.name() == "next_inv") return shown("next_hit");
        if (c.name() == "prev_inv") return shown("prev_hit");
        return false;
    }

    // Every shown child with the hand cursor is pressed at its centre by a press there, and reads as
    // something on the screen.
    // With a panel open, only the panel and the bar above its blocker.
    void expectPressables(const std::string& where, const engine::Clip* panel = nullptr) {
        auto above = [&](engine::Clip& c) {
            for (engine::Clip* p = &c; p; p = p->parent())
                if (p == panel || p == &clip("inventory")) return true;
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
            expectPressables(stage + ", " + panel, &clip(panel));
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
