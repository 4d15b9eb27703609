// The scene data as a player meets it: whatever the room parks lies outside the stage, and in every view
// and open panel, at every section of the walkthrough, each wired child can be pressed at its centre and
// says what it is.
#include "engine/names.h"
#include "levels/level09/setup.h"
#include "tests/levels/level09/level9_fixture.h"
#include "tests/room/pressables.h"

namespace levels::level09::test {
namespace {

using room::test::hasCaption;
using room::test::walk;

// Ties an item to the panel its icon opens and to the close button, which is a child of that
// panel.
struct PanelOf {
    int item;
    const char* panel;
    const char* close;
};

const PanelOf kPanels[] = {{4, "pan_mc", "close_mc"},    {11, "pan2_mc", "close1_mc"},
                           {12, "pan3_mc", "close3_mc"}, {2, "pan4_mc", "close4_mc"},
                           {10, "pan5_mc", "close5_mc"}, {1, "pan6_mc", "close6_mc"},
                           {7, "pan7_mc", "close7_mc"}};

class Level9SceneTest : public Level9Test {
  protected:
    // Looks at the clip and all its parents, so a button deep inside a parked panel counts as
    // well. "panel_mc" and "panelStop_mc" fit the name pattern too; the negative x is what marks a
    // panel as parked.
    bool inClosedPanel(engine::Clip& c) const {
        for (engine::Clip* p = &c; p; p = p->parent())
            if (p->name().starts_with("pan") && p->name().ends_with("_mc") && p->x < 0) return true;
        return false;
    }
    // An item not yet taken, or in a slot of another page, waits out of sight.
    bool parkedItem(engine::Clip& c) {
        // Only direct children of the bar can be parked items; a clip deeper down or elsewhere is
        // never excused here.
        if (c.parent() != &clip("panel_mc")) return false;
        auto n = engine::numberAfter(c.name(), "obj");
        if (!n) return false;
        auto slot = room().inventory().slotOf(*n);
        const int page = room().inventory().page();
        // Pages count from 0 and hold five slots. On page 1 the slots 6 to 10 are in sight, so
        // slot 5 (5 <= 5) and slot 11 (11 > 10) are parked, as is an item with no slot.
        return !slot || *slot <= 5 * page || *slot > 5 * page + 5;
    }
    // While the hit clip of an arrow is shown, it lies over the arrow and takes the press, so the
    // arrow itself is not tested.
    bool coveredArrow(engine::Clip& c) {
        if (c.name() == "next_inv") return shown("next_hit");
        if (c.name() == "prev_inv") return shown("prev_hit");
        return false;
    }

    // Every shown child with the hand cursor is pressed at its centre by a press there, and reads as
    // something on the screen. With a panel open, only the panel and the bar above its blocker.
    void expectPressables(const std::string& where, const engine::Clip* panel = nullptr) {
        // Without a panel this is not asked at all. With one, clips of the room behind the blocker
        // are skipped, since they are meant to be out of reach.
        auto above = [&](engine::Clip& c) {
            for (engine::Clip* p = &c; p; p = p->parent())
                if (p == panel || p == &clip("panel_mc")) return true;
            return false;
        };
        walk(room(), [&](engine::Clip& c) {
            if (panel && !above(c)) return;
            // The room itself is left out, and so is whatever is hidden or parked on purpose; what
            // remains must answer a press.
            if (&c == &room() || !c.handCursor || !c.shownOnStage() || inClosedPanel(c) || coveredArrow(c) ||
                parkedItem(c))
                return;
            const engine::Point p = centreOf(c);
            EXPECT_TRUE(stageRect().contains(p)) << where << ": " << c.path() << " lies off the stage";
            bool within = false;
            // The hit may land on a child of the clip, whose press passes up to it, so the clip
            // counts as reached when it is anywhere on the parent chain of the hit.
            for (const engine::Clip* hit = runtime().hitTest(p); hit; hit = hit->parent())
                within = within || hit == &c;
            EXPECT_TRUE(within) << where << ": a press on " << c.path() << " would hit "
                                << (runtime().hitTest(p) ? runtime().hitTest(p)->path() : "nothing");
            EXPECT_TRUE(hasCaption(c)) << where << ": " << c.path() << " has no caption";
        });
    }

    // Goes through the twenty views first, then opens the panels from "s1". The stage text only
    // labels the messages, so a failure tells which section, view or panel it came from.
    void expectEveryViewPressable(const std::string& stage) {
        for (int k = 1; k <= 20; ++k) {
            const std::string label = "s" + std::to_string(k);
            room().gotoView(label);
            advance(1);
            expectPressables(stage + ", view " + label);
        }
        room().gotoView("s1");
        advance(1);
        for (const PanelOf& p : kPanels) {
            // A panel can be opened only through an icon that is in the bar and visible. An item
            // whose own flag is set, "p4" for item 4, is passed over too.
            if (!inBar(p.item) || !clip(icon(p.item)).visible || room().isSet("p" + std::to_string(p.item)))
                continue;
            if (room().inventory().slotOf(p.item) > 5) continue;  // on another page
            ASSERT_NO_FATAL_FAILURE(openPanel(p.item));
            expectPressables(stage + ", " + p.panel, &clip(p.panel));
            // Closed before the next round, so that the next icon is pressed with no other panel
            // open.
            ASSERT_NO_FATAL_FAILURE(closePanel(std::string(p.panel) + "." + p.close));
        }
    }
};

TEST_F(Level9SceneTest, WhatTheRoomParksLiesOutsideTheStage) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    // Page 0 shows slots 1 to 5, so the parked ones start at 6.
    for (int k = 6; k <= 30; ++k)
        EXPECT_TRUE(offStage(clip("panel_mc.ref" + std::to_string(k)))) << "slot " << k;
    // Nothing has been taken yet, so every item has to be out of sight.
    for (int n = 1; n <= kItems; ++n) EXPECT_TRUE(offStage(clip(icon(n)))) << "item " << n;
    for (const PanelOf& p : kPanels) EXPECT_TRUE(offStage(clip(p.panel))) << p.panel;
    // Turning the page swaps the two groups: the first five slots leave the stage and 6 to 10 come
    // in.
    room().pageNext();
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(offStage(clip("panel_mc.ref" + std::to_string(k)))) << "slot " << k;
    for (int k = 6; k <= 10; ++k)
        EXPECT_FALSE(offStage(clip("panel_mc.ref" + std::to_string(k)))) << "slot " << k;
}

// The bar must stay usable over an open panel, because items are picked there for use inside it.
// Item 1 fills slot 1, which makes "ref2" an empty slot.
TEST_F(Level9SceneTest, AnOpenPanelLeavesTheBarAndItsArrowsUncovered) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().takeItem(1);
    ASSERT_NO_FATAL_FAILURE(openPanel(1));
    for (const char* c : {"panel_mc.obj1", "panel_mc.ref2", "next_inv", "prev_inv"}) {
        const engine::Clip* hit = runtime().hitTest(centreOf(clip(c)));
        // Two things are asked: something takes the press at that point, and the point lies
        // outside the bounds of the panel.
        EXPECT_TRUE(hit && !clip("pan6_mc").stageBounds().contains(centreOf(clip(c)))) << c;
    }
}

// Each panel on each frame its clips show, opened over the room.
TEST_F(Level9SceneTest, EveryPanelCanBePlayedOnEveryFrameOfItsClips) {
    struct State {
        const char* clip;
        int frame;
    };
    // An empty list means that the panel is checked once, as it opens.
    struct PanelStates {
        int item;
        std::vector<State> states;  // each in turn, after the panel as it first opens
    };
    const PanelStates all[] = {
        {4, {{"pan_mc", 2}}},
        {11, {{"pan2_mc.dial_mc", 3}}},
        {12, {{"pan3_mc.phone1_mc", 3}}},
        {2, {}},
        {10, {{"pan5_mc.jew_mc", 4}}},
        {1,
         {{"pan6_mc.thamb_mc", 2},
          {"pan6_mc.thamb_mc", 3},
          {"pan6_mc.thamb_mc", 5},
          {"pan6_mc.thamb_mc.fine_mc", 12}}},
        {7, {}},
    };
    ASSERT_NO_FATAL_FAILURE(startLevel());
    for (const PanelStates& p : all) {
        // The result is used without a test for the end, so each item listed above needs its entry
        // in kPanels.
        const PanelOf& of = *std::ranges::find(kPanels, p.item, &PanelOf::item);
        room().takeItem(p.item);
        ASSERT_NO_FATAL_FAILURE(openPanel(p.item));
        expectPressables(std::string(of.panel) + " as it opens", &clip(of.panel));
        for (const State& s : p.states) {
            // The frame is set directly, with no puzzle played. The states build on each other:
            // "fine_mc" goes to frame 12 while "thamb_mc" still stands on frame 5.
            room().childToFrame(s.clip, s.frame);
            expectPressables(std::string(s.clip) + " on frame " + std::to_string(s.frame), &clip(of.panel));
        }
        ASSERT_NO_FATAL_FAILURE(closePanel(std::string(of.panel) + "." + of.close));
        // Frees the slot for the next item. Seven items kept together would need seven slots, and
        // the last two would land on the second page, where their icons cannot be pressed.
        room().consumeItem(p.item);
    }
}

// Inherits the checks of the scene fixture and adds the walkthrough mark to play to; the plain
// tests above do not run again for it.
class Level9SectionTest : public Level9SceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level9SectionTest, EveryWiredChildCanBePressed) {
    // Bar, flags and views are brought to the mark by real play, so the check meets the states a
    // player can reach.
    ASSERT_NO_FATAL_FAILURE(playTo(GetParam()));
    expectEveryViewPressable(GetParam());
}

// The marks hold "#", spaces and apostrophes, which are not allowed in a test name, so markName
// supplies the names.
INSTANTIATE_TEST_SUITE_P(Walkthrough, Level9SectionTest,
                         ::testing::Values("# The music box", "# The pillow case's panel", "# The toy fish",
                                           "# The mat key", "# The pots", "# The phone", "# The case's dials",
                                           "# The jewel box", "# The drawer", "# The folded note",
                                           "# The colour chart", "# The door key"),
                         levels::test::markName);

}  // namespace
}  // namespace levels::level09::test
