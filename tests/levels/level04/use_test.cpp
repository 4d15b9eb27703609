// Level 4's use rules outside the robot, the drop of the selection after every target click, and the
// release hooks of the widgets and the book-key lock.
#include "tests/levels/level04/level4_fixture.h"

namespace levels::level04::test {
namespace {

class Level4UseTest : public Level4Test {};

struct RuleCase {
    int item;
    const char* view;    // where the target stands; empty: in a panel
    int host;            // the item whose open panel holds the target; 0: none
    const char* before;  // a press that readies the target; empty: none
    const char* target;
    const char* flag;
    const char* moved;  // the clip the rule puts on its frame 2
};

TEST_F(Level4UseTest, EachTargetTakesItsOneItem) {
    const RuleCase cases[] = {
        {13, "bg1", 0, "", "bk1.bk2.hitstobj1", "use1", "bk1.bk2"},
        {13, "zoom39", 0, "", "tester.testerkey.hitstobj1", "use1", "tester.testerkey"},
        {9, "", 8, "", "panelMc6.hitstobj2", "use2", "panelMc6.clm"},
        {29, "", 22, "", "panelMc5.hitstobj3", "use3", "panelMc5.gh"},
        {19, "", 21, "", "panelobj21.hitstobj4", "use4", "panelMc3.panelobj21"},
        {30, "", 28, "", "objj28.hitstobj5", "use5", "panelMc11.objj28"},
        {15, "", 2, "thit", "hitstobj6", "use6", "fv.objectt2.batterybox"},
        {33, "zoom43", 0, "", "hitstobj17", "use27", "ldoor1"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.flag + std::string(" on ") + c.target);
        restart();
        startLevel();
        room().takeItem(3);  // an item no target takes
        room().takeItem(c.item);
        if (c.host != 0) room().takeItem(c.host);
        if (*c.view && c.view != std::string("bg1")) room().gotoView(c.view);
        // "bg1" wires the panels' targets at its entry: once more, with the items in the bar.
        if (c.host != 0) {
            walk("bg1");
            openPanel(c.host);
        }
        if (*c.before) {
            ASSERT_TRUE(tap(c.before));
        }
        use(3, c.target);
        EXPECT_EQ(flag(c.flag), 0) << "the wrong item";
        EXPECT_GT(slotOf(3), 0);
        use(c.item, c.target);
        EXPECT_EQ(flag(c.flag), 1);
        EXPECT_EQ(frame(c.moved), 2);
        EXPECT_EQ(slotOf(c.item), 0);
        EXPECT_FALSE(clip("storagedevice.obj" + std::to_string(c.item)).visible);
        EXPECT_EQ(room().heldItem(), 0);
    }
}

TEST_F(Level4UseTest, TheSmallKeyWaitsForTheLidOfTheBatteryBox) {
    startLevel();
    room().takeItem(2);
    room().takeItem(15);
    openPanel(2);
    use(15, "hitstobj6");
    EXPECT_EQ(flag("use6"), 0);
    EXPECT_EQ(frame("fv.objectt2.batterybox"), 1);
    EXPECT_GT(slotOf(15), 0);
    ASSERT_TRUE(tap("thit"));
    EXPECT_EQ(frame("fv.objectt2"), 2);
    EXPECT_EQ(flag("open18"), 1);
    use(15, "hitstobj6");
    EXPECT_EQ(flag("use6"), 1);
    // The box opens in five steps of 200 ms and offers the batteries.
    wait(999);
    EXPECT_EQ(frame("fv.objectt2.batterybox"), 6);
    wait(1);
    EXPECT_EQ(frame("fv.objectt2.batterybox"), 7);
    EXPECT_TRUE(shown("bcover.thing14"));
    EXPECT_TRUE(shown("bcover.thing15"));
}

TEST_F(Level4UseTest, AnyTargetClickEndsTheSelectionAndItsGlow) {
    startLevel();
    room().takeItem(3);
    room().takeItem(13);
    for (int item : {3, 13}) {
        SCOPED_TRACE(item == 3 ? "no rule fires" : "the rule fires");
        select(item);
        const std::string slot = "storagedevice.pos" + std::to_string(slotOf(item));
        EXPECT_TRUE(clip("storagedevice.obj" + std::to_string(item)).glow.has_value());
        EXPECT_TRUE(clip(slot).glow.has_value());
        ASSERT_TRUE(tap("bk1.bk2.hitstobj1"));
        EXPECT_EQ(room().heldItem(), 0);
        EXPECT_FALSE(clip("storagedevice.obj" + std::to_string(item)).glow.has_value());
        EXPECT_FALSE(clip(slot).glow.has_value());
    }
    EXPECT_EQ(flag("use1"), 1);
}

struct HookCase {
    const char* hook;
    const char* unlock;
    const char* latch;
    int item;
};

TEST_F(Level4UseTest, EachHookTakesItsItemOnceAndNothingBeforeItsUnlockFlag) {
    const HookCase cases[] = {{"freefun1", "open1", "ff1", 1},   {"freefun2", "open2", "ff2", 22},
                              {"freefun3", "open3", "ff3", 7},   {"freefun4", "open7", "ff4", 27},
                              {"freefun5", "open9", "ff5", 23},  {"freefun6", "open16", "ff6", 8},
                              {"freefun7", "open12", "ff11", 20}};
    startLevel();
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.hook);
        room().takeItem(3);
        room().takeItem(c.item);
        room().callHook(c.hook);
        EXPECT_GT(slotOf(c.item), 0) << "before " << c.unlock;
        EXPECT_EQ(flag(c.latch), 0);
        room().setFlag(c.unlock);
        room().callHook(c.hook);
        EXPECT_EQ(slotOf(c.item), 0);
        EXPECT_EQ(flag(c.latch), 1);
        EXPECT_EQ(slotOf(3), 1) << "the gap closed";
        const int held = room().inventory().slot(2).objId;
        room().callHook(c.hook);
        EXPECT_EQ(slotOf(3), 1);
        EXPECT_EQ(room().inventory().slot(2).objId, held) << "a second call takes nothing";
        room().consumeItem(3);
    }
}

}  // namespace
}  // namespace levels::level04::test
