// Level 4's inspection panels: the selection around opening and closing, the clue flags that every close
// sets, the icons that a close puts on their state frames, and a panel item pressed while another panel
// is open.
#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

class Level4PanelsTest : public Level4Test {
  protected:
    void SetUp() override { startLevel(); }
    bool glows(const std::string& name) { return clip(name).glow.has_value(); }
};

TEST_F(Level4PanelsTest, OpeningAndClosingAPanelDropTheSelection) {
    // Item 3 goes in first and so takes slot 1, which puts item 1 in slot 2; the checks on pos1
    // and pos2 below rest on this order.
    room().takeItem(3);
    room().takeItem(1);
    select(3);
    EXPECT_EQ(room().heldItem(), 3);
    select(1);
    EXPECT_EQ(room().heldItem(), 0) << "the opening drops it";
    EXPECT_TRUE(room().panelOpen());
    EXPECT_TRUE(glows("storagedevice.pos2")) << "the panel item's slot glows while its panel is open";
    EXPECT_FALSE(glows("storagedevice.obj3"));
    wait(500);
    // A selection made while the panel is open holds, so the close below has one to drop.
    select(3);
    EXPECT_EQ(room().heldItem(), 3);
    closePanel("closeMc1");
    EXPECT_EQ(room().heldItem(), 0) << "the close drops it again";
    EXPECT_FALSE(glows("storagedevice.obj3"));
    EXPECT_FALSE(glows("storagedevice.pos1"));
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_FALSE(clip("ophide").visible);
}

struct ClueCase {
    int item;
    const char* close;
    const char* flag;
};

// The six cases share one level with no restart, so the flags add up: a close that also set a
// later case's flag would fail that case's first check.
TEST_F(Level4PanelsTest, EveryCloseOfACluePanelSetsItsClueFlag) {
    const ClueCase cases[] = {{1, "closeMc1", "pan1"},   {7, "closeMc4", "pan3"},  {11, "closeMc12", "pan13"},
                              {20, "closeMc7", "pan11"}, {23, "closeMc2", "pan6"}, {27, "closeMc8", "pan4"}};
    for (const ClueCase& c : cases) {
        SCOPED_TRACE(c.flag);
        room().takeItem(c.item);
        EXPECT_EQ(flag(c.flag), 0);
        openPanel(c.item);
        EXPECT_EQ(flag(c.flag), 0) << "opening it is not enough";
        closePanel(c.close);
        EXPECT_EQ(flag(c.flag), 1);
        EXPECT_TRUE(shown("storagedevice.obj" + std::to_string(c.item)));
        EXPECT_EQ(clip("storagedevice.obj" + std::to_string(c.item)).alpha, 1);
    }
}

// One state of a panel: the flags set before it opens, and the frame its close must then leave on
// the icon.
struct IconCase {
    const char* what;
    int item;
    const char* close;
    std::vector<const char*> flags;
    const char* icon;  // below storagedevice
    int frame;         // 0: hidden
};

TEST_F(Level4PanelsTest, AClosePutsTheIconOnTheFrameItsFlagsCallFor) {
    const IconCase cases[] = {
        {"the card used", 8, "closeMc6", {"use2"}, "obj8", 2},
        {"the card not used", 8, "closeMc6", {}, "obj8", 1},
        {"the number card used", 22, "closeMc5", {"use3"}, "obj22", 2},
        {"the chest opened", 21, "closeMc3", {"use4"}, "obj21.jk", 2},
        {"the cushion cut", 28, "closeMc11", {"use5"}, "obj28.jl", 3},
        {"the battery box's lid up", 2, "closeMc9", {"open18"}, "obj2.fj", 2},
        {"the battery box open", 2, "closeMc9", {"open18", "use6"}, "obj2.fj", 3},
        {"one battery taken", 2, "closeMc9", {"open18", "use6", "bc14"}, "obj2.fj.batterybox.sa", 0},
        {"the other battery taken", 2, "closeMc9", {"open18", "use6", "bc15"}, "obj2.fj.batterybox.sa1", 0},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh level, since flags outlast a panel: "use2" left from the first
        // row would put obj8 on frame 2 where the second row expects 1.
        restart();
        startLevel();
        room().takeItem(c.item);
        // The flags are set directly, without the play that leads to them, so the icon's frame has
        // to come from the flags alone.
        for (const char* f : c.flags) room().setFlag(f);
        openPanel(c.item);
        closePanel(c.close);
        const std::string icon = std::string("storagedevice.") + c.icon;
        if (c.frame == 0) {
            EXPECT_FALSE(clip(icon).visible);
        } else {
            EXPECT_EQ(frame(icon), c.frame);
            EXPECT_TRUE(shown(icon));
        }
    }
}

TEST_F(Level4PanelsTest, APanelItemPressedWhileAnotherPanelIsOpenIsOnlySelected) {
    room().takeItem(1);
    room().takeItem(7);
    openPanel(1);
    // panelMc4 is item 7's panel. Its y is read before item 7 is pressed, as the resting place to
    // compare with.
    const double closedAt = clip("panelMc4").y;
    select(7);
    EXPECT_EQ(room().heldItem(), 7);
    // Time for an opening to show: compared at once, y could still be unchanged although the panel
    // had begun to move.
    wait(500);
    EXPECT_EQ(clip("panelMc4").y, closedAt);
    EXPECT_TRUE(shown("storagedevice.obj7"));
    closePanel("closeMc1");
    EXPECT_EQ(room().heldItem(), 0);
    // Closing item 7's panel would set "pan3", so 0 here shows that the close of item 1's panel
    // did not count for item 7 as well.
    EXPECT_EQ(flag("pan3"), 0);
}

}  // namespace
}  // namespace levels::level04::test
