// The letter keypad of level 3: the word with and without its gate, the clear key, the capped text, the
// opened frame with its key to pick up, and clicks only.
#include <string>

#include "widget_fixture.h"

namespace widgets::test {
namespace {

class LetterKeypad : public WidgetTest {
  protected:
    void show() {
        openLevel(3);
        enter("w_paswrd");
    }
    void type(const std::string& letters) {
        for (char ch : letters) tap("paswrd.s" + std::to_string(std::string("KIDS").find(ch) + 1));
    }
    std::string text() { return clip("paswrd.text_mc").text(); }
};

TEST_F(LetterKeypad, TheWordWithItsGateOpensTheKeypad) {
    show();
    setFlag("z3");
    type("KIDS");
    EXPECT_EQ(adverts(), 1);
    EXPECT_EQ(frame("paswrd"), 1);
    // The advert is already counted when the last letter lands, while the flag and the opened
    // frame follow 100 ms later.
    advance(99);
    EXPECT_FALSE(flag("z1"));
    advance(1);
    EXPECT_TRUE(flag("z1"));
    EXPECT_EQ(frame("paswrd"), 2);
    EXPECT_TRUE(clip("paswrd.thinks27").visible);
}

TEST_F(LetterKeypad, AWrongLetterNeedsTheClearKeyAndTheTextStopsAtTheWordsLength) {
    show();
    setFlag("z3");
    type("KIDK");
    EXPECT_EQ(text(), "KIDK");
    // The text already holds four letters, so a fifth is dropped, even though S is the letter that
    // position needed.
    type("S");
    EXPECT_EQ(text(), "KIDK");
    EXPECT_EQ(adverts(), 0);
    tap("paswrd.s13");
    EXPECT_EQ(text(), "");
    type("KIDS");
    EXPECT_EQ(adverts(), 1);
    type("K");  // unwired after the word
    EXPECT_EQ(text(), "KIDS");
    advance(100);
    EXPECT_TRUE(flag("z1"));
}

TEST_F(LetterKeypad, TheWordBeforeItsGateLeavesTheKeysLive) {
    show();
    type("KIDS");
    advance(1000);
    EXPECT_EQ(adverts(), 0);
    EXPECT_FALSE(flag("z1"));
    EXPECT_TRUE(clip("paswrd.s1").handCursor);
    setFlag("z3");  // all the beads placed
    // Setting the gate doesn't judge the word already typed. The full text also takes no more
    // letters, so it must be cleared and typed again.
    tap("paswrd.s13");
    type("KIDS");
    advance(100);
    EXPECT_TRUE(flag("z1"));
    EXPECT_EQ(adverts(), 1);
}

TEST_F(LetterKeypad, AnOpenedKeypadShowsItsKeyAtOnceUntilTheKeyIsTaken) {
    show();
    setFlag("z1");
    // Going through another view builds the keypad anew, and it then finds z1 set and starts on
    // frame 2.
    enter("bg1");
    enter("w_paswrd");
    EXPECT_EQ(frame("paswrd"), 2);
    tap("paswrd.thinks27");
    EXPECT_TRUE(flag("temp27"));
    EXPECT_TRUE(inBar(27));
    enter("bg1");
    enter("w_paswrd");
    EXPECT_FALSE(clip("paswrd.thinks27").visible);
}

TEST_F(LetterKeypad, OnlyAClickTypes) {
    show();
    engine::Point key = clip("paswrd.s1").stageBounds().centre();
    runtime->pointerDown(key);
    // The release lands 300 units below the press, so the pair is no click on the key.
    runtime->pointerUp({key.x, key.y + 300});
    EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace widgets::test
