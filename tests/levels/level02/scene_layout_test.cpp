// The scene art as a player meets it: in every view each wired control can be pressed at its centre,
// clear of the options button and the banner, and whatever the room parks lies wholly off the stage.
#include <functional>

#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

constexpr engine::Rect kStage{0, 0, 1200, 700};
constexpr engine::Rect kOptions{1100, 10, 90, 60};
constexpr engine::Rect kBanner{440, 650, 320, 50};

class Level2Layout : public Level2Test {
  protected:
    void SetUp() override { startLevel(); }

    void walk(engine::Clip& c, const std::function<void(engine::Clip&)>& fn) {
        fn(c);
        for (const auto& child : c.children()) walk(*child, fn);
    }

    // Every view in turn, with the locks given time to wire their dials.
    void checkEveryView() {
        for (const room::View& v : room().setup().views) {
            room().gotoView(v.label);
            advance(300);
            int pressable = 0;
            walk(room(), [&](engine::Clip& c) {
                const bool wired = c.hasHandlers(engine::Event::Down) || c.hasHandlers(engine::Event::Click);
                if (!wired || !c.shownOnStage() || !c.mouseEnabled || c.width() <= 0) return;
                if (!c.stageBounds().intersects(kStage)) return;  // parked: checked below
                ++pressable;
                const engine::Point p = c.localToGlobal(c.ownRect().centre());
                SCOPED_TRACE(v.label + ": " + c.path());
                EXPECT_TRUE(kStage.contains(p));
                EXPECT_FALSE(kOptions.contains(p));
                EXPECT_FALSE(kBanner.contains(p));
                const engine::Clip* top = runtime().hitTest(p);
                // A page arrow that is off lies under its cover on purpose.
                if (top && ((c.name() == "next_inv" && top->name() == "down_hit") ||
                            (c.name() == "prev_inv" && top->name() == "up_hit")))
                    return;
                bool within = false;
                for (const engine::Clip* hit = top; hit; hit = hit->parent()) within = within || hit == &c;
                EXPECT_TRUE(within) << "covered by " << (top ? top->path() : "nothing");
            });
            // At least a way out of the view, besides the bar's arrows.
            EXPECT_GE(pressable, 3) << v.label;
        }
    }
};

TEST_F(Level2Layout, EveryWiredControlCanBePressedAtTheStart) { checkEveryView(); }

TEST_F(Level2Layout, EveryWiredControlCanBePressedWithTheLocksOpen) {
    playUpTo("star slots");
    ASSERT_FALSE(HasFatalFailure());
    checkEveryView();
}

TEST_F(Level2Layout, WhatTheRoomParksLiesWhollyOffTheStage) {
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(clip("inventory.obj" + std::to_string(n)).stageBounds().intersects(kStage))
            << "item " << n;
    for (int k = 6; k <= 30; ++k)
        EXPECT_FALSE(clip("inventory.pos" + std::to_string(k)).stageBounds().intersects(kStage))
            << "slot " << k;
    for (int k = 1; k <= 4; ++k) {
        engine::Clip& panel = clip("panel" + std::to_string(k) + "_mc");
        EXPECT_FALSE(panel.visible);
        EXPECT_FALSE(panel.stageBounds().intersects(kStage)) << "panel " << k;
    }
    // A later page parks the first five slots above the stage.
    for (int n : {2, 3, 5, 6, 7, 12}) {
        room().storeItem(n);
        room().compactInventory();
    }
    ASSERT_TRUE(tap("next_inv"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(clip("inventory.pos" + std::to_string(k)).stageBounds().intersects(kStage))
            << "slot " << k;
    EXPECT_TRUE(kStage.contains(clip("inventory.obj12").stageBounds().centre()));
}

}  // namespace
}  // namespace levels::level02::test
