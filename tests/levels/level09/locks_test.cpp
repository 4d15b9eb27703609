// Level 9's locks: the phone's pad in item 12's panel, the four dials in item 11's and the bag's three
// dials in "s10".
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/levels/level09/level9_fixture.h"

namespace levels::level09::test {
namespace {

// A pad whose digit keys `keys` + "g1" to "g9" type into the text `screen`.
class Level9PadTest : public Level9Test {
  protected:
    Level9PadTest(std::string keys, std::string screen)
        : keys_(std::move(keys)), screen_(std::move(screen)) {}
    // A fatal assertion leaves only this helper, not the test that called it; a missed key still
    // marks the test as failed, but its later lines run on.
    void type(const std::string& digits) {
        for (char d : digits) ASSERT_TRUE(tap(keys_ + "g" + d)) << d;
    }
    std::string display() { return clip(screen_).text(); }

  private:
    std::string keys_;
    std::string screen_;
};

class Level9PhoneTest : public Level9PadTest {
  protected:
    static constexpr const char* kPad = "pan3_mc.phone1_mc";
    // The keys are direct children of the phone clip, so their prefix is the clip's own path with
    // a dot.
    Level9PhoneTest() : Level9PadTest(std::string(kPad) + ".", std::string(kPad) + ".swp_txt") {}
    // The item has to be in the bar before its panel can be opened, and the wrappers stop the
    // set-up at the first helper that fails.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startLevel());
        room().takeItem(12);
        ASSERT_NO_FATAL_FAILURE(openPanel(12));
    }
    void reopen() {
        ASSERT_NO_FATAL_FAILURE(closePanel("pan3_mc.close3_mc"));
        ASSERT_NO_FATAL_FAILURE(openPanel(12));
    }
};

// The right number counts only if "nu" is set when its last digit goes in. Typed earlier it merely
// fills the pad, and setting the flag afterwards doesn't test it again: the pad must be cleared
// and the number retyped.
TEST_F(Level9PhoneTest, TheNumberTypedBeforeTheShoeWasMovedOpensNothing) {
    type("7384");
    EXPECT_EQ(display(), "7384");
    EXPECT_EQ(flag("c9"), 0);
    room().setFlag("nu");
    type("4");
    EXPECT_EQ(display(), "7384");
    EXPECT_EQ(flag("c9"), 0) << "a full pad takes no key, so it tests nothing";
    ASSERT_TRUE(tap(std::string(kPad) + ".clr"));
    EXPECT_EQ(display(), "");
    // "cnlt" counts the digits typed, so the clear key has to reset it along with the text.
    EXPECT_EQ(flag("cnlt"), 0);
    type("7384");
    EXPECT_EQ(flag("c9"), 1);
    EXPECT_EQ(frame(kPad), 2);
    // The match sets "c9" at once, while "pho1", the flag the dials of item 11 wait for, follows
    // within 300 ms.
    advance(300);
    EXPECT_EQ(flag("pho1"), 1);
    EXPECT_TRUE(shown(std::string(kPad) + ".note_mc")) << "the open phone tells the case's dials";
}

TEST_F(Level9PhoneTest, AFifthDigitIsIgnoredAndTheClearKeyMakesRoomForFourMore) {
    type("12345");
    EXPECT_EQ(display(), "1234");
    EXPECT_EQ(flag("cnlt"), 4);
    ASSERT_TRUE(tap(std::string(kPad) + ".clr"));
    type("9876");
    EXPECT_EQ(display(), "9876");
}

// Covers both kinds of close: one with "73" on a shut phone, which wipes the entry, and one after
// the phone has opened, which keeps its number and its open frame.
TEST_F(Level9PhoneTest, ClosingWithAPartEntryResetsThePadAndClosingOpenLeavesIt) {
    room().setFlag("nu");
    type("73");
    ASSERT_TRUE(tap("pan3_mc.close3_mc"));
    EXPECT_EQ(display(), "") << "emptied at once";
    EXPECT_EQ(flag("cnlt"), 0);
    advance(99);
    EXPECT_EQ(frame(kPad), 1);
    // 99 + 401 ms make up the 500 ms of the panel's slide, so it is fully out before it is opened
    // again.
    advance(401);
    ASSERT_NO_FATAL_FAILURE(openPanel(12));
    type("7384");
    EXPECT_EQ(flag("c9"), 1) << "the reset pad takes a whole number again";
    advance(300);
    ASSERT_NO_FATAL_FAILURE(closePanel("pan3_mc.close3_mc"));
    EXPECT_EQ(display(), "7384");
    EXPECT_EQ(frame(kPad), 3);
    EXPECT_EQ(frame(icon(12)), 3);
    EXPECT_TRUE(clip(icon(12)).visible);
}

// Had the 7 survived the close, adding 384 would complete 7384 and set "c9"; the flag staying 0
// shows that it didn't.
TEST_F(Level9PhoneTest, ThePhoneReopenedStartsItsNumberAfresh) {
    room().setFlag("nu");
    type("7");
    ASSERT_NO_FATAL_FAILURE(reopen());
    type("384");
    EXPECT_EQ(flag("c9"), 0);
    EXPECT_EQ(display(), "384");
}

TEST_F(Level9PhoneTest, TheOpenPhonesPadStillTypesAfterTheClearKey) {
    room().setFlag("nu");
    type("7384");
    advance(300);
    ASSERT_EQ(frame(kPad), 3);
    ASSERT_TRUE(tap(std::string(kPad) + ".clr"));
    EXPECT_EQ(display(), "");
    type("5");
    EXPECT_EQ(flag("cnlt"), 1);
    EXPECT_EQ(display(), "5");
    // With the 5 already there, only 7, 3 and 8 fit and the 4 is dropped.
    type("7384");
    EXPECT_EQ(display(), "5738") << "four digits, as before it opened";
    ASSERT_NO_FATAL_FAILURE(reopen());
    ASSERT_TRUE(tap(std::string(kPad) + ".clr"));
    // The right number entered a second time must not run the opening again, so the phone stays on
    // frame 3.
    type("7384");
    EXPECT_EQ(frame(kPad), 3) << "the open phone stays open";
    EXPECT_EQ(display(), "7384");
}

// The old phone beside the rock copies the phone's pad but no number opens it.
class Level9PhoneCopyTest : public Level9PadTest {
  protected:
    static constexpr const char* kCopy = "oldphone_mc";
    // Here the keys sit one clip deeper, in `swipe_mc`, while the text is a child of the copy
    // itself, so the two paths differ.
    Level9PhoneCopyTest()
        : Level9PadTest(std::string(kCopy) + ".swipe_mc.", std::string(kCopy) + ".swp_txt") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startLevel());
        room().setFlag("nu");
        ASSERT_NO_FATAL_FAILURE(visit("s13"));
    }
};

TEST_F(Level9PhoneCopyTest, ItTypesFourDigitsAtMostAndNeverOpens) {
    // "nu" is set and the first four digits are the phone's real number, so nothing but the copy
    // itself keeps it shut.
    type("73841");
    EXPECT_EQ(display(), "7384");
    EXPECT_EQ(frame(kCopy), 1);
    EXPECT_EQ(flag("cnlt"), 0) << "it counts for itself";
    EXPECT_EQ(flag("c9"), 0);
    EXPECT_EQ(flag("pho1"), 0);
    // `visit` goes out to "s1" and in again, so the view and the copy in it are built afresh.
    ASSERT_NO_FATAL_FAILURE(visit("s13"));
    EXPECT_EQ(display(), "") << "built anew with its view";
    type("92");
    EXPECT_EQ(display(), "92");
}

class Level9DialsTest : public Level9Test {
  protected:
    static constexpr const char* kLock = "pan2_mc.dial_mc";
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startLevel());
        // The order of taking sets the slots: the case goes into 1 and the phone into 2, which the
        // slot checks rely on.
        for (int n : {11, 12}) room().takeItem(n);
        ASSERT_NO_FATAL_FAILURE(openPanel(11));
    }
    void turn(int dial, int times = 1) {
        for (int k = 0; k < times; ++k)
            ASSERT_TRUE(tap(std::string(kLock) + ".g" + std::to_string(dial))) << "dial " << dial;
    }
    // A dial's frame is its place, counted from 1.
    int dial(int k) { return frame(std::string(kLock) + ".g" + std::to_string(k)); }
};

// The lock tests its dials only when one is pressed. They reach 1 2 3 4 while the phone is shut,
// and setting "pho1" later changes nothing until the next press.
TEST_F(Level9DialsTest, TheDialsKeepTheirPlacesAndOpenOnlyOnAPressOnceThePhoneIsOpen) {
    turn(2);
    turn(3, 2);
    ASSERT_NO_FATAL_FAILURE(closePanel("pan2_mc.close1_mc"));
    ASSERT_NO_FATAL_FAILURE(openPanel(11));
    EXPECT_EQ(dial(2), 2) << "the lock keeps its dials across closes";
    EXPECT_EQ(dial(3), 3);
    turn(4, 3);
    EXPECT_EQ(dial(4), 4);
    advance(1000);
    EXPECT_EQ(flag("cluee"), 0) << "at 1 2 3 4, but the phone is shut";
    room().setFlag("pho1");
    // A dial has four places, so four presses take dial 1 through 2, 3 and 4 back to 1, and the
    // last of them completes the number again.
    turn(1, 4);
    EXPECT_EQ(dial(1), 1);
    advance(399);
    EXPECT_TRUE(inBar(12));
    advance(1);
    EXPECT_EQ(flag("cluee"), 1);
    EXPECT_FALSE(inBar(12)) << "the phone leaves 400 ms after the match";
    EXPECT_EQ(flag("fr1"), 1);
    EXPECT_EQ(room().inventory().slotOf(11), 1);
    // The hook has already run through the lock; with "fr1" set, a second call must not take
    // anything more out of the bar.
    room().callHook("freefun1");
    EXPECT_EQ(room().inventory().slotOf(11), 1) << "and only once";
    advance(300);
    EXPECT_EQ(frame(kLock), 3);
    take(std::string(kLock) + ".sobj13_mc");
    EXPECT_TRUE(inBar(13));
}

// Calls the hook directly with the dials untouched: the phone must stay in the bar.
TEST_F(Level9DialsTest, TheHookWaitsForTheLock) {
    room().callHook("freefun1");
    EXPECT_TRUE(inBar(12));
    EXPECT_EQ(flag("fr1"), 0);
}

class Level9BagTest : public Level9Test {
  protected:
    // The taps' results are left unchecked so that the same helper can try the dials of a dead
    // bag; the tests judge by the dials' places.
    void turn(int dial, int times) {
        for (int k = 0; k < times; ++k) tap("bag_mc.g" + std::to_string(dial));
    }
    int dial(int k) { return frame("bag_mc.g" + std::to_string(k)); }
};

// Whether the dials work is settled when the view is built, from the "sh" flag of that moment. The
// first bag ignores three taps, and the one built after the drawer was opened turns normally.
TEST_F(Level9BagTest, ABagBuiltBeforeTheDrawerWasOpenedStaysDeadUntilTheNextVisit) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    ASSERT_NO_FATAL_FAILURE(visit("s10"));
    turn(1, 3);
    EXPECT_EQ(dial(1), 1);
    ASSERT_NO_FATAL_FAILURE(visit("s9"));
    ASSERT_TRUE(tap("dro_mc.dro1_mc.dro2_mc"));
    EXPECT_EQ(flag("sh"), 1);
    ASSERT_NO_FATAL_FAILURE(visit("s10"));
    turn(1, 3);
    turn(2, 2);
    EXPECT_EQ(dial(1), 4);
    EXPECT_EQ(dial(2), 3);
    // This completes 4 3 2, each dial having started at 1; the bag moves to frame 2 after 400 ms
    // and is open 300 ms later.
    turn(3, 1);
    advance(399);
    EXPECT_EQ(frame("bag_mc"), 1);
    advance(1);
    EXPECT_EQ(frame("bag_mc"), 2);
    advance(300);
    EXPECT_EQ(flag("loli"), 1);
    EXPECT_EQ(room().find("bag_mc.g1"), nullptr) << "the open bag has no dials to turn";
    take("bag_mc.sobj9_mc");
    ASSERT_NO_FATAL_FAILURE(visit("s10"));
    EXPECT_EQ(frame("bag_mc"), 3);
    EXPECT_FALSE(shown("bag_mc.sobj9_mc"));
}

TEST_F(Level9BagTest, ABagLeftWhileItOpensIsBuiltAnewAndOpensAgain) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().setFlag("sh");
    ASSERT_NO_FATAL_FAILURE(visit("s10"));
    turn(1, 3);
    turn(2, 2);
    turn(3, 1);
    // Stops between the two steps: the 400 ms are over, but the 300 ms that end in "loli" are not.
    advance(500);
    // Leaving drops the rest of the opening, so "loli" stays 0 and the number has to be entered
    // again from 1 1 1.
    ASSERT_NO_FATAL_FAILURE(visit("s10"));
    EXPECT_EQ(flag("loli"), 0);
    EXPECT_EQ(dial(1), 1) << "built anew, dials at 1";
    turn(1, 3);
    turn(2, 2);
    turn(3, 1);
    advance(700);
    EXPECT_EQ(flag("loli"), 1);
    EXPECT_TRUE(shown("bag_mc.sobj9_mc"));
}

}  // namespace
}  // namespace levels::level09::test
