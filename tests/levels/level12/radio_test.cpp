// Level 12's radio: the signal restarts when its view is entered again before it has ended, stands on
// its end afterwards, and the display radios show the end only once it has run out.
#include <gtest/gtest.h>

#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {
namespace {

class Level12RadioTest : public Level12Test {
  protected:
    void switchOnAndPressAll() {
        room().setFlag("use2");
        room().gotoView("s10");
        for (const char* b :
             {"radio.button.butt1", "radio.button.butt2", "radio.button.butt3", "radio.button.butt4"})
            ASSERT_TRUE(tap(b)) << b;
        ASSERT_TRUE(flag("ph8"));
    }
};

TEST_F(Level12RadioTest, TheSignalRestartsWhenEnteredAgainBeforeItsEndAndStandsOnItsEndAfter) {
    startLevel();
    switchOnAndPressAll();
    advance(100);
    EXPECT_GT(frame("radio.signal"), 1);
    ASSERT_TRUE(tap("backbtn"));
    EXPECT_EQ(view(), "s9");
    EXPECT_EQ(frame("radio.signal"), 1) << "the display radio shows no end before the signal has run out";
    ASSERT_TRUE(tap("hita3"));
    EXPECT_EQ(frame("radio.signal"), 2) << "entered again, the signal plays from its start";
    EXPECT_FALSE(flag("ph9"));
    advance(1000);
    EXPECT_TRUE(flag("ph9"));
    EXPECT_EQ(frame("radio.signal"), 6);
    ASSERT_TRUE(tap("backbtn"));
    EXPECT_EQ(frame("radio.signal"), 6);
    ASSERT_TRUE(tap("hita3"));
    EXPECT_EQ(frame("radio.signal"), 6);
}

TEST_F(Level12RadioTest, TheRadioAndDoorPanelJumpsNeverHide) {
    startLevel();
    for (const char* f : {"use2", "ph5", "ph6", "ph7", "ph8", "ph9", "use7", "ph22"}) room().setFlag(f);
    room().gotoView("s9");
    EXPECT_TRUE(shown("hita3"));
    room().gotoView("s21");
    room().gotoView("bg1");
    room().gotoView("s22");
    EXPECT_TRUE(shown("hita8"));
}

}  // namespace
}  // namespace levels::level12::test
