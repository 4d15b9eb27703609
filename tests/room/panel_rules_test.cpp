// Inspection panels beyond those of the built levels: a container emptied by a condition, no ghost icon
// for an item that left the bar in its own panel, panels with open flags of their own that open over
// each other, and a panel sent out without its close.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

// Builds a room whose panel table each test writes for itself, then drives it with presses on bar
// items and close buttons. Both helpers let time run on by 1000 so that a slide has ended before
// the next press.
class PanelRulesTest : public AdjustedRoomTest {
  protected:
    // Opens the item's panel and lets it come in.
    void open(int item) {
        // Opening is not promised: when a flag blocks the panel, the same press just selects the
        // item.
        ASSERT_TRUE(tap(itemPath(item)));
        advance(1000);
    }
    void close(int panel) {
        ASSERT_TRUE(tap("panel" + std::to_string(panel) + ".close"));
        advance(1000);
    }
    // Panels count from 1 in table order, as in the clip names panel1 to panel3 used here; at
    // throws for a number outside the table.
    const Panel& panel(int k) { return room().setup().panels.at(static_cast<std::size_t>(k - 1)); }
    bool panelBlockerShown() { return clip(std::string(gen().panelBlocker)).visible; }
};

// The condition needs both n6 and lace. The first round has neither and the second has n6 alone,
// so the container must come back both times; it leaves at the first close after lace is set as
// well.
TEST_F(PanelRulesTest, AContainerLeavesTheBarOnceItsContentConditionHolds) {
    start(10, [](RoomSetup& s) {
        s.flags.push_back({"lace"});
        s.panels = {{.item = 8, .panel = "panel1", .close = "close", .emptiedWhen = when({"n6", "lace"})}};
    });
    room().storeItem(8);
    for (bool taken : {false, true}) {
        if (taken) room().takeItem(6);
        open(8);
        close(1);
        EXPECT_TRUE(itemClip(8).visible) << "back in the bar while the lace is in";
        EXPECT_EQ(room().inventory().slotOf(8), 1);
    }
    room().setFlag("lace");
    open(8);
    close(1);
    EXPECT_FALSE(itemClip(8).visible);
    EXPECT_FALSE(room().inventory().slotOf(8));
    // Item 6 was in slot 2 behind the container and moves to slot 1 when that leaves.
    EXPECT_EQ(room().inventory().slotOf(6), 1) << "the gap closes";
}

// A close normally shows the item in the bar again. This one was used up while its panel was open,
// so showing it would leave an icon without a slot.
TEST_F(PanelRulesTest, AnItemThatLeftTheBarInItsOwnPanelDoesNotComeBackAtTheClose) {
    start(10, [](RoomSetup& s) { s.panels = {{.item = 8, .panel = "panel1", .close = "close"}}; });
    room().storeItem(8);
    open(8);
    room().consumeItem(8);  // as a rule or hook of the panel would
    close(1);
    EXPECT_FALSE(itemClip(8).visible);
}

// Opening a panel sets its own flag and those it blocks, and a panel opens only while its own flag
// is clear. Panel 1 sets p8 and p9, which shuts out item 9 but leaves p10 clear, so item 10 can
// open a second panel on top.
TEST_F(PanelRulesTest, PanelsWithOpenFlagsOfTheirOwnOpenOverEachOtherAndKeepTheBlockerUp) {
    start(9, [](RoomSetup& s) {
        for (const char* f : {"p8", "p9", "p10", "seen8"}) s.flags.push_back({f});
        s.panels = {
            {.item = 8,
             .panel = "panel1",
             .close = "close",
             .openFlag = "p8",
             .blocks = {"p9"},
             .onOpen = {set("seen8")}},
            {.item = 9, .panel = "panel2", .close = "close", .openFlag = "p9", .blocks = {"p8", "p10"}},
            {.item = 10, .panel = "panel3", .close = "close", .openFlag = "p10", .blocks = {"p8", "p9"}},
        };
    });
    for (int n : {8, 9, 10}) room().storeItem(n);
    open(8);
    EXPECT_TRUE(room().panelOpen(panel(1)));
    EXPECT_TRUE(room().isSet("seen8")) << "the panel's own opening steps";
    EXPECT_TRUE(room().isSet("p8"));
    EXPECT_TRUE(room().isSet("p9"));

    open(9);
    EXPECT_EQ(room().heldItem(), 9) << "a blocked panel's item is only selected";
    EXPECT_FALSE(room().panelOpen(panel(2)));

    open(10);
    EXPECT_TRUE(room().panelOpen(panel(3))) << "its flag is clear, so it opens over the first";
    // Panel 3 blocks p8 and p9 too, but panel 1 still holds them, so this close may clear nothing
    // except p10.
    close(3);
    EXPECT_FALSE(room().isSet("p10"));
    EXPECT_TRUE(room().isSet("p9")) << "the first panel, still open, keeps the second shut";
    EXPECT_TRUE(room().isSet("p8")) << "and itself";
    EXPECT_TRUE(room().panelOpen(panel(1)));
    EXPECT_TRUE(panelBlockerShown()) << "the first panel is still open";
    EXPECT_TRUE(root->ophide().visible);

    // With the last holder gone, both flags, the blocker and the shell's cover must go together.
    close(1);
    EXPECT_FALSE(room().panelOpen());
    EXPECT_FALSE(panelBlockerShown());
    EXPECT_FALSE(root->ophide().visible);
    EXPECT_FALSE(room().isSet("p8"));
    EXPECT_FALSE(room().isSet("p9"));
}

// Panel 1 sets p8 and p9, and then p9 is cleared from outside. Panel 2 can now open and sets p9
// anew; its close must clear that flag although panel 1 once set it, and must leave p8 to panel 1.
TEST_F(PanelRulesTest, APanelLetsGoOfTheFlagsThatSomethingClearedWhileItWasOpen) {
    start(9, [](RoomSetup& s) {
        for (const char* f : {"p8", "p9"}) s.flags.push_back({f});
        s.panels = {
            {.item = 8, .panel = "panel1", .close = "close", .openFlag = "p8", .blocks = {"p9"}},
            {.item = 9, .panel = "panel2", .close = "close", .openFlag = "p9", .blocks = {"p8"}},
        };
    });
    for (int n : {8, 9}) room().storeItem(n);
    open(8);
    room().setFlag("p9", 0);  // as taking the content of a panel frees the others
    open(9);
    ASSERT_TRUE(room().panelOpen(panel(2)));
    close(2);
    EXPECT_FALSE(room().isSet("p9")) << "the first panel no longer holds it";
    EXPECT_TRUE(room().isSet("p8")) << "its own flag it still holds";
    close(1);
    EXPECT_FALSE(room().isSet("p8"));
}

// Taking item 2 clears p9 and sends out the panel of item 8 without its close button. The panel no
// longer counts as open, yet p8 stays set and the item stays hidden, because those belong to the
// close.
TEST_F(PanelRulesTest, APanelSentOutCountsAsClosedAndKeepsItsFlags) {
    start(9, [](RoomSetup& s) {
        for (const char* f : {"p8", "p9"}) s.flags.push_back({f});
        s.panels = {
            {.item = 8, .panel = "panel1", .close = "close", .openFlag = "p8", .blocks = {"p9"}},
            {.item = 9, .panel = "panel2", .close = "close", .openFlag = "p9"},
        };
        s.pickupSteps = {{.item = 2, .then = {clear("p9"), panelOut(8)}}};
    });
    for (int n : {8, 9}) room().storeItem(n);
    open(8);
    room().takeItem(2);
    advance(1000);
    EXPECT_FALSE(room().panelOpen(panel(1)));
    EXPECT_EQ(clip("panel1").x, gen().panelFor(9).out.x) << "slid out as at a close";
    EXPECT_TRUE(room().isSet("p8")) << "its flags as they were";
    EXPECT_FALSE(itemClip(8).visible) << "and no close step ran";
    // Opening and closing another panel shows whether the first is still counted: if it were, the
    // blocker would stay up after this close.
    open(9);
    close(2);
    EXPECT_FALSE(panelBlockerShown()) << "no panel counts as open any more";
    EXPECT_FALSE(root->ophide().visible);
}

}  // namespace
}  // namespace room::test
