// The scene data as a player meets it: whatever the room parks lies outside the stage, and in every view,
// with the props closed and with them open, each wired child can be pressed at its centre and says what
// it is; the hover caption covers nothing that can be pressed.
#include <functional>

#include "engine/names.h"
#include "tests/levels/level03/level3_fixture.h"

namespace levels::level03::test {
namespace {

const char* const kViews[] = {"pg1",   "pg2",   "zpg1",  "zpg2",  "zpg3",  "zpg4",  "zpg5",  "zpg7",
                              "zpga8", "zpg8",  "zpg9",  "zpg10", "zpg11", "zpg12", "zpg13", "zpg14",
                              "zpg15", "zpg16", "z17",   "z18",   "zpg20", "zpg21", "zpg22", "zpg23",
                              "zpg24", "zpg25", "zpg26", "zpg27", "zpg28", "zpg29", "zpg30", "zpg31",
                              "zpg32", "zpg33", "zpg34", "zpg35"};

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

class Level3SceneTest : public Level3Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startLevel()); }
    engine::Rect stageRect() const {
        const auto& s = runtime().stageSettings();
        return {0, 0, s.width, s.height};
    }
    bool offStage(engine::Clip& c) const { return !c.stageBounds().intersects(stageRect()); }
    bool within(engine::Clip& c, const engine::Clip* outer) const {
        for (const engine::Clip* p = &c; p; p = p->parent())
            if (p == outer) return true;
        return false;
    }
    // An item not yet taken, or in a slot of another page, waits out of sight.
    bool parkedItem(engine::Clip& c) {
        if (c.parent() != &clip("invantory")) return false;
        auto n = engine::numberAfter(c.name(), "obj");
        if (!n) return false;
        auto slot = room().inventory().slotOf(*n);
        const int page = room().inventory().page();
        return !slot || *slot <= 5 * page || *slot > 5 * page + 5;
    }
    bool coveredArrow(engine::Clip& c) {
        if (c.name() == "next_inv") return shown("down_hit");
        if (c.name() == "prev_inv") return shown("up_hit");
        return false;
    }

    // Every shown child with the hand cursor is pressed at its centre by a press there, and reads as
    // something on the screen; with a panel open, only the panel and the bar above the blocker.
    void expectPressables(const std::string& where, const engine::Clip* panel = nullptr) {
        walk(room(), [&](engine::Clip& c) {
            if (&c == &room() || !c.handCursor || !c.shownOnStage() || coveredArrow(c) || parkedItem(c))
                return;
            for (const char* p : {"panel1_mc", "panel2_mc"})
                if (within(c, &clip(p)) && &clip(p) != panel) return;
            if (panel && !within(c, panel) && !within(c, &clip("invantory"))) return;
            const engine::Point p =
                c.width() > 0 ? c.localToGlobal(c.ownRect().centre()) : c.stageBounds().centre();
            EXPECT_TRUE(stageRect().contains(p)) << where << ": " << c.path() << " lies off the stage";
            bool reached = false;
            for (const engine::Clip* hit = runtime().hitTest(p); hit; hit = hit->parent())
                reached = reached || hit == &c;
            EXPECT_TRUE(reached) << where << ": a press on " << c.path() << " would hit "
                                 << (runtime().hitTest(p) ? runtime().hitTest(p)->path() : "nothing");
            EXPECT_TRUE(hasCaption(c)) << where << ": " << c.path() << " has no caption";
            EXPECT_FALSE(c.stageBounds().intersects(clip("name_mc").stageBounds()))
                << where << ": the hover caption covers " << c.path();
        });
    }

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
        expectPressables(std::string("the panel of item ") + std::to_string(boot), &clip(panel));
        click(shoe);
        expectPressables(std::string("the opened boot ") + std::to_string(boot), &clip(panel));
        click(std::string(panel) + (boot == 29 ? ".close1" : ".close2"));
    }
}

}  // namespace
}  // namespace levels::level03::test
