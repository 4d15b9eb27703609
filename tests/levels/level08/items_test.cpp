// Level 8's items: the machine of "zoom4" rebuilt from its flags, the number box's lock built anew at
// each opening, item 11 from the radio or its icon, the radio's stages at a close, and a panel open while
// a lock releases its item.
#include <gtest/gtest.h>

#include "tests/levels/level08/level8_fixture.h"

namespace levels::level08::test {
namespace {

class Level8ItemsTest : public Level8Test {
  protected:
    void SetUp() override { startLevel(); }
};

// The machine's run begun in the instant of the wall's entry, before the wall's start: its blocker stays
// up to the run's end and a back press in its middle reaches nothing.
TEST_F(Level8ItemsTest, TheMachinesRunBegunAtTheWallsEntryKeepsItsBlocker) {
    give({1});
    visit("zoom1");
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_EQ(view(), "bg1");
    ASSERT_TRUE(tap("hit3"));
    use(1, "hitstobj1");
    ASSERT_TRUE(tap("mat.vv"));
    expectBlockedFor(1500);
    EXPECT_EQ(frame("mat.mac"), 7);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_EQ(view(), "zoom4");
}

// The claw machine's toys read as the list in the room names them, whatever their instance names.
TEST_F(Level8ItemsTest, TheClawMachinesToysReadAsTheListNamesThem) {
    visit("zoom9");
    for (auto [toy, caption] :
         {std::pair{"rabit", "rabbit"}, {"duck", "duck"}, {"dog", "dog"}, {"cat", "cat"}})
        EXPECT_EQ(clip(std::string("toys.") + toy).caption(), caption) << toy;
}

TEST_F(Level8ItemsTest, TheMachineIsRebuiltFromItsFlagsOnEveryVisit) {
    give({1});
    visit("zoom4");
    use(1, "hitstobj1");
    ASSERT_EQ(frame("mat"), 2);
    ASSERT_TRUE(tap("mat.vv"));
    EXPECT_TRUE(shown("stop_mc"));
    advance(1500);
    EXPECT_EQ(frame("mat.mac"), 7);
    EXPECT_TRUE(flag("gap1"));
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_EQ(frame("mat.mac.vacam"), 1) << "its dust box waits for dust to be pressed";
    // Left before the dust: the next visit shows the machine at its end, dust still to press.
    visit("bg1");
    visit("zoom4");
    EXPECT_FALSE(shown("mat.vv"));
    EXPECT_EQ(frame("mat.mac"), 7);
    EXPECT_EQ(frame("mat.mac.vacam"), 1);
    ASSERT_TRUE(tap("mat.mac.dust"));
    EXPECT_TRUE(flag("gap81"));
    EXPECT_TRUE(flag("gap2"));
    EXPECT_EQ(frame("mat.mac.vacam"), 2);
    // Once the dust is out the dust box stands open on every visit, with item 2 until it is taken.
    visit("bg1");
    visit("zoom4");
    EXPECT_EQ(frame("mat.mac.vacam"), 2);
    EXPECT_TRUE(shown("mat.mac.dust")) << "pressable again, as the machine always was";
    ASSERT_TRUE(tap("mat.mac.vacam.thing2"));
    visit("bg1");
    visit("zoom4");
    EXPECT_FALSE(clip("mat.mac.vacam.thing2").visible);
    EXPECT_FALSE(tap("mat.vv")) << "the run does not start again";
    visit("zoom5");
    EXPECT_EQ(frame("cam.mac1"), 7);
    EXPECT_EQ(frame("cam.mac1.vacam1"), 2);
}

TEST_F(Level8ItemsTest, TheNumberBoxClosesOnItsFirstFrameUntilItsLockIsOpen) {
    give({4});
    room().setFlag("open2");
    openPanel(4);
    ASSERT_TRUE(tap(object(4) + ".qqq"));
    ASSERT_EQ(frame(object(4)), 3);
    advance(1);
    ASSERT_TRUE(tap(object(4) + ".pz2.s1"));
    closePanel(4);
    EXPECT_EQ(frame(object(4)), 1);
    EXPECT_EQ(frame(icon(4)), 1);
    openPanel(4);
    ASSERT_TRUE(tap(object(4) + ".qqq"));
    advance(1);
    EXPECT_EQ(frame(object(4) + ".pz2.s1"), 1) << "the lock is built anew";
    for (auto [dial, taps] : {std::pair{"s1", 5}, {"s2", 4}, {"s3", 8}, {"s4", 6}})
        for (int t = 0; t < taps; ++t) ASSERT_TRUE(tap(object(4) + ".pz2." + dial));
    advance(100);
    ASSERT_TRUE(flag("open8"));
    EXPECT_EQ(frame(object(4)), 2);
    closePanel(4);
    EXPECT_EQ(frame(object(4)), 2);
    EXPECT_TRUE(shown(icon(4))) << "item 5 is still inside";
    openPanel(4);
    ASSERT_TRUE(tap(object(4) + ".thing5"));
    closePanel(4);
    EXPECT_FALSE(room().inventory().slotOf(4));
    EXPECT_TRUE(flag("a4"));
}

class RadioTest : public Level8ItemsTest {
  protected:
    // Item 8 in the radio and its three presses: the run to frame 14 that offers item 11.
    void playTheRadio() {
        give({10, 8});
        openPanel(10);
        use(8, panel(10) + ".hitstobj6");
        ASSERT_EQ(frame(object(10)), 3);
        advance(300);
        for (const char* b : {"funn", "ns1", "ns2"}) ASSERT_TRUE(tap(object(10) + "." + b)) << b;
        advance(2100);
        ASSERT_EQ(frame(object(10)), 14);
    }
};

TEST_F(RadioTest, ClosedBeforeItsRunEndsTheRadioShowsItsLatestStage) {
    give({10, 8});
    openPanel(10);
    use(8, panel(10) + ".hitstobj6");
    advance(300);
    ASSERT_TRUE(tap(object(10) + ".funn"));
    closePanel(10);
    EXPECT_EQ(frame(object(10)), 5);
    EXPECT_EQ(frame(icon(10)), 5);
    EXPECT_FALSE(shown(panel(10) + ".hitstobj6"));
}

TEST_F(RadioTest, Item11ComesFromTheRadioOrFromItsIcon) {
    playTheRadio();
    closePanel(10);
    ASSERT_EQ(frame(icon(10)), 14);
    EXPECT_TRUE(shown(icon(10))) << "item 11 is still inside";
    // The press on the key in the icon reaches the icon too: it takes item 11 and opens the radio's panel.
    ASSERT_TRUE(tap(icon(10) + ".thing11"));
    EXPECT_TRUE(flag("th11"));
    EXPECT_TRUE(room().inventory().slotOf(11));
    EXPECT_TRUE(room().panelOpen());
    advance(500);
    // The panel still shows the key it had on offer; taking it again claims no second slot.
    ASSERT_TRUE(tap(object(10) + ".thing11"));
    EXPECT_EQ(bar(), (std::vector<int>{10, 11}));
    closePanel(10);
    EXPECT_FALSE(room().inventory().slotOf(10)) << "the emptied radio leaves at the close";
    EXPECT_TRUE(flag("a11"));
}

TEST_F(RadioTest, Item11TakenInThePanelEmptiesTheIconToo) {
    playTheRadio();
    ASSERT_TRUE(tap(object(10) + ".thing11"));
    closePanel(10);
    EXPECT_FALSE(room().inventory().slotOf(10));
    EXPECT_EQ(room().inventory().slotOf(11), 1);
}

TEST_F(Level8ItemsTest, TheClockBoxReleasedWhileItsPanelIsOpenDoesNotComeBack) {
    give({9});
    room().setFlag("gap12");
    visit("zoom24");
    for (auto [dial, taps] : {std::pair{"s1", 5}, {"s2", 7}, {"s3", 3}, {"s4", 9}}) {
        for (int t = 0; t < taps; ++t) ASSERT_TRUE(tap(std::string("pz5.") + dial));
    }
    // The last press solved it: the panel opens in the 100 ms before the hook takes the box.
    ASSERT_TRUE(tap(icon(9)));
    advance(100);
    ASSERT_TRUE(flag("fr5"));
    EXPECT_EQ(view(), "zoom23");
    advance(400);
    closePanel(9);
    EXPECT_FALSE(clip(icon(9)).visible) << "no ghost of the released box";
    EXPECT_FALSE(room().inventory().slotOf(9));
}

TEST_F(Level8ItemsTest, TheClawMachinesSolveTakesTheToyListAtOnceAndOnce) {
    give({3, 4});
    room().setFlag("open2");
    room().callHook("freefun2");
    EXPECT_FALSE(room().inventory().slotOf(3));
    EXPECT_EQ(room().inventory().slotOf(4), 1);
    room().callHook("freefun2");
    EXPECT_EQ(room().inventory().slotOf(4), 1);
}

TEST_F(Level8ItemsTest, AnItemPressedWhileAPanelIsOpenIsHeldAndOpensNoSecondPanel) {
    give({9, 4});
    openPanel(9);
    ASSERT_TRUE(tap(icon(4)));
    EXPECT_EQ(room().heldItem(), 4);
    EXPECT_FALSE(clip(panel(4)).stageBounds().intersects({0, 0, 1200, 700}));
    EXPECT_TRUE(shown(icon(4)));
}

TEST_F(Level8ItemsTest, OnlyTheDoorKeyOnTheDoorsLockOpensIt) {
    struct Case {
        int item;
        const char* view;
        const char* target;
    };
    give({12, 1, 5});
    for (const Case c : {Case{1, "zoom25", "hitstobj5"}, Case{5, "zoom25", "hitstobj5"},
                         Case{12, "zoom4", "hitstobj1"}, Case{12, "zoom12", "hitstobj3"}}) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.target);
        visit(c.view);
        use(c.item, c.target);
        EXPECT_EQ(room().heldItem(), 0);
        EXPECT_TRUE(room().inventory().slotOf(c.item));
        EXPECT_FALSE(flag("use5"));
        EXPECT_TRUE(shown(c.target));
    }
    visit("zoom25");
    EXPECT_EQ(frame("dor"), 1);
}

}  // namespace
}  // namespace levels::level08::test
