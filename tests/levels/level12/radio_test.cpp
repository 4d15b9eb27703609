// Level 12's two clocks of its own making: the radio's signal, which restarts when its view is entered
// again before it has ended and stands on its end afterwards (the display radios show the end only once
// it has run out), and the coffee maker's timers, which run on while their panel is away.
#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {
namespace {

using Level12Radio = Level12Test;
using Level12CoffeeMaker = Level12Test;

TEST_F(Level12Radio, TheSignalRestartsWhenEnteredAgainBeforeItsEndAndStandsOnItsEndAfter) {
    start();
    inBar({3});
    visit("s10");
    use(3, "hitobj2");
    for (const char* b : {"butt1", "butt2", "butt3", "butt4"})
        ASSERT_TRUE(tap(std::string("radio.button.") + b)) << b;
    ASSERT_TRUE(flag("ph8"));
    advance(100);
    EXPECT_GT(frame("radio.signal"), 2);
    back();
    EXPECT_EQ(view(), "s9");
    EXPECT_EQ(frame("radio.signal"), 1) << "the display radio shows no end before the signal has run out";
    ASSERT_TRUE(tap("hita3"));
    EXPECT_EQ(frame("radio.signal"), 2) << "entered again, the signal plays from its start";
    EXPECT_FALSE(flag("ph9"));
    advance(1000);
    EXPECT_TRUE(flag("ph9"));
    EXPECT_EQ(frame("radio.signal"), 6);
    for (const char* label : {"s9", "s10", "s11", "bg1", "s10"}) {
        visit(label);
        EXPECT_EQ(frame("radio.signal"), 6) << label;
    }
}

// Until the signal has run out the radio's dials are not read, even on the answer.
TEST_F(Level12Radio, TheCupboardLockWaitsForTheSignalsEnd) {
    start();
    given({"use2", "ph5", "ph6", "ph7", "ph8"});
    visit("s12");
    setDials("puzzled2", {3, 4, 1, 2});
    advance(600);
    EXPECT_FALSE(flag("openlevel"));
    EXPECT_EQ(view(), "s12");
}

TEST_F(Level12CoffeeMaker, TheTimersRunOnWhileThePanelIsAway) {
    start();
    inBar({4});
    openPanel(4);
    for (const char* b : {"button1.milk1", "button2.green", "button3.coffee"})
        ASSERT_TRUE(tap(std::string("panel1_mc.coffemaker.") + b)) << b;
    closePanel(1);
    EXPECT_EQ(frame("inventory.obj4.red1"), 2);
    EXPECT_NE(frame("inventory.obj4.t1"), 9) << "the icon shows a timer's end only once it has rung";
    advance(1000);
    for (const char* f : {"ph13", "ph14", "ph15"}) EXPECT_TRUE(flag(f)) << f;
    for (const char* t : {"t1", "t2", "t3"})
        EXPECT_EQ(frame(std::string("panel1_mc.coffemaker.") + t), 9) << t;
    openPanel(4);
    closePanel(1);
    for (const char* t : {"t1", "t2", "t3"}) EXPECT_EQ(frame(std::string("inventory.obj4.") + t), 9) << t;
}

TEST_F(Level12CoffeeMaker, AButtonThatComesBackToItsFrameAfterItsTimerRangLeavesTheTimerOnItsEnd) {
    start();
    inBar({4});
    openPanel(4);
    ASSERT_TRUE(tap("panel1_mc.coffemaker.button1.milk1"));
    advance(1000);
    ASSERT_TRUE(flag("ph13"));
    room().childToFrame("panel1_mc.coffemaker.button1", 1);
    ASSERT_TRUE(tap("panel1_mc.coffemaker.button1.milk1"));
    EXPECT_EQ(frame("panel1_mc.coffemaker.t1"), 9);
    advance(tick());
    EXPECT_EQ(frame("panel1_mc.coffemaker.t1"), 9);
    EXPECT_FALSE(clip("panel1_mc.coffemaker.t1").isPlaying());
}

}  // namespace
}  // namespace levels::level12::test
