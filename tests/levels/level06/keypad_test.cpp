// The keypad of "zoom39": the code stands alone on the display, after the clue, and opens the phone once.
#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

// One row of the table below. The name becomes the suffix of the test's name, so it must be unique
// and made of letters and digits. The display is compared only in rows that don't open the lock,
// so its value has no effect where opens is true.
struct KeypadCase {
    const char* name;
    bool clueSeen;
    const char* presses;  // digits, and 'c' for the clear key
    const char* display;
    bool opens;
};

class Level6KeypadTest : public Level6Test, public ::testing::WithParamInterface<KeypadCase> {};

TEST_P(Level6KeypadTest, TheDisplayAndTheLock) {
    const KeypadCase& c = GetParam();
    startLevel();
    if (c.clueSeen) room().setFlag("gap12");
    visit("zoom39");
    EXPECT_EQ(clip("letter_txt").text(), "");
    for (const char* p = c.presses; *p; ++p) {
        // Checked before each press, not after it, because the press that completes the code
        // leaves the keypad. A lock that opened too early fails here, with the next key named.
        ASSERT_EQ(view(), "zoom39") << "opened before the press of '" << *p << "'";
        // A digit names its own key, so '4' taps "s4", while 'c' taps "clr".
        ASSERT_TRUE(tap(*p == 'c' ? std::string("clr") : std::string("s") + *p)) << *p;
    }
    EXPECT_EQ(flag("open6"), c.opens ? 1 : 0);
    if (c.opens) {
        EXPECT_EQ(view(), "zoom37");
        return;
    }
    EXPECT_EQ(view(), "zoom39");
    EXPECT_EQ(clip("letter_txt").text(), c.display);
}

// The lock compares the whole display, not its last four digits: "54033" stays shut, while
// "5c4033" opens because the clear removes the 5. The display holds ten digits, so in
// "12345678904033" the last four presses add nothing and the code never appears.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level6KeypadTest,
    ::testing::Values(KeypadCase{"TheCodeWithTheClue", true, "4033", "", true},
                      KeypadCase{"TheCodeBeforeTheClue", false, "4033", "4033", false},
                      KeypadCase{"TheOtherDigitsOfTheNotes", true, "2817", "2817", false},
                      KeypadCase{"AWrongDigitFirst", true, "54033", "54033", false},
                      KeypadCase{"AWrongDigitThenClear", true, "5c4033", "", true},
                      KeypadCase{"ClearInTheMiddle", true, "40c4033", "", true},
                      KeypadCase{"TheEleventhPressAddsNothing", true, "12345678901", "1234567890", false},
                      KeypadCase{"TheCodeAfterTenPresses", true, "12345678904033", "1234567890", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The count is 3 after "123" and 0 after the clear. Typing "98" makes it nonzero again, so the
// last zero can only come from entering the view.
TEST_F(Level6KeypadTest, PressesAreCountedFromTheEntryAndFromEachClear) {
    startLevel();
    visit("zoom39");
    typeCode("123");
    EXPECT_EQ(room6().ccnt(), 3);
    ASSERT_TRUE(tap("clr"));
    EXPECT_EQ(room6().ccnt(), 0);
    typeCode("98");
    visit("zoom39");
    EXPECT_EQ(room6().ccnt(), 0);
    EXPECT_EQ(clip("letter_txt").text(), "");
}

// Typing 4033 while gap12 is unset leaves the lock shut, and setting gap12 afterwards doesn't open
// it. Entering the view again empties the display, so all four digits are needed once more.
TEST_F(Level6KeypadTest, TheCodeTypedBeforeTheClueMustBeTypedAgainAfterIt) {
    playTo("# The note (slot 11)");
    visit("zoom39");
    typeCode("4033");
    EXPECT_EQ(flag("open6"), 0);
    visit("bg1");
    openPanel(39);
    ASSERT_TRUE(tap("panel39.obj39.od"));
    EXPECT_EQ(flag("gap12"), 1);
    closePanel(39);
    visit("zoom39");
    EXPECT_EQ(clip("letter_txt").text(), "") << "the display starts empty at every entry";
    EXPECT_EQ(flag("open6"), 0);
    typeCode("4033");
    EXPECT_EQ(flag("open6"), 1);
}

TEST_F(Level6KeypadTest, TheSolveReleasesTheEnvelopeOnceAndShowsTheCodeOnThePhone) {
    playTo("# The phone's code");
    ASSERT_TRUE(room().inventory().slotOf(39));
    const int ads = interstitials();
    visit("zoom39");
    // The code is split so that three digits are seen to leave the lock shut and the fourth to
    // open it.
    typeCode("403");
    EXPECT_EQ(flag("open6"), 0);
    typeCode("3");
    EXPECT_EQ(flag("open6"), 1);
    EXPECT_EQ(flag("fr10"), 1);
    EXPECT_FALSE(room().inventory().slotOf(39));
    EXPECT_FALSE(clip(item(39)).visible);
    EXPECT_EQ(view(), "zoom37");
    EXPECT_FALSE(shown("ddd"));
    EXPECT_EQ(frame("phone.nob"), 2);
    // The phone's digit clips on the frames that show 4, 0, 3, 3.
    const std::pair<const char*, const char*> digits[] = {
        {"phone.c1", "4"}, {"phone.c2", "0"}, {"phone.c3", "3"}, {"phone.c4", "3"}};
    for (auto [path, digit] : digits) EXPECT_EQ(clip(path).caption(), digit) << path;
    EXPECT_EQ(interstitials(), ads) << "the keypad calls no advert";
    // The hook acts once: a second call finds its latch set and the envelope gone.
    const int held = static_cast<int>(room().inventory().slotOf(41).value_or(0));
    // The slot of item 41 is compared before and after the call, with 0 standing for an item that
    // isn't in the bar, so the check holds whether or not the item is held.
    room().callHook("freefun10");
    EXPECT_EQ(room().inventory().slotOf(41).value_or(0), held);
    // The way to the keypad stays closed.
    visit("zoom37");
    EXPECT_FALSE(shown("ddd"));
}

}  // namespace
}  // namespace levels::level06::test
