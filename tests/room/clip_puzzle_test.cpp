// Clip puzzles beyond those of the built levels: a gate read when the controls are wired, a keypad's
// clear key, and a tile pressed twice.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

class ClipPuzzleTest : public AdjustedRoomTest {
  protected:
    // Fills in what the puzzles here share: they sit on frame 1 and set "solved". The flags are
    // declared before the room starts, and typed serves as a counter in some tests.
    void startWith(ClipPuzzle puzzle) {
        puzzle.frame = 1;
        puzzle.sets = "solved";
        startWithProp(10, {{std::move(puzzle)}}, [](RoomSetup& s) {
            s.flags.push_back({"armed"});
            s.flags.push_back({"solved"});
            s.flags.push_back({"typed"});
        });
        toCloseUp();
    }
    // Leaves the close-up and opens it again, so that the prop's frame is entered afresh and its
    // controls are wired anew.
    void reenter() {
        room().goBack();
        toCloseUp();
    }
};

TEST_F(ClipPuzzleTest, AWiringGateLeavesTheControlsDeadUntilTheViewIsEnteredWithItSet) {
    // The solution is frame 2, one press away from frame 1, so a single live press is enough to
    // solve it.
    startWith({.controls = {"t1"}, .solution = {2}, .wiredWhen = when("armed")});
    tap("prop.t1");
    EXPECT_EQ(frame("prop.t1"), 1);
    room().setFlag("armed");
    tap("prop.t1");
    EXPECT_EQ(frame("prop.t1"), 1) << "read when the frame is entered, not at the press";
    reenter();
    tap("prop.t1");
    EXPECT_EQ(frame("prop.t1"), 2);
    EXPECT_TRUE(room().isSet("solved"));
}

TEST_F(ClipPuzzleTest, AKeypadsClearKeyEmptiesTheDisplayForAFreshEntry) {
    startWith({.kind = ClipPuzzle::Kind::Keypad,
               .controls = {"key1", "key2"},
               .display = "code_txt",
               .code = "21",
               .clearKey = "btn"});
    // The wrong entry 11 already fills the two places of the code, so 2 and 1 could not be typed
    // without the clear key.
    tap("prop.key1");
    tap("prop.key1");
    EXPECT_EQ(clip("prop.code_txt").text(), "11");
    tap("prop.btn");
    EXPECT_EQ(clip("prop.code_txt").text(), "");
    tap("prop.key2");
    tap("prop.key1");
    EXPECT_TRUE(room().isSet("solved"));
}

TEST_F(ClipPuzzleTest, AFullKeypadTakesNoKeyUntilClearedEvenOnceItsGateOpens) {
    // Here gate, not wiredWhen, holds the puzzle back: the keys type from the start, and only the
    // test of the code depends on armed.
    startWith({.kind = ClipPuzzle::Kind::Keypad,
               .controls = {"key1", "key2"},
               .display = "code_txt",
               .code = "21",
               .gate = when("armed"),
               .clearKey = "btn",
               .counter = "typed"});
    tap("prop.key2");
    tap("prop.key1");
    EXPECT_EQ(room().flag("typed"), 2);
    EXPECT_FALSE(room().isSet("solved")) << "the gate is shut";
    room().setFlag("armed");
    // The display already reads 21 and the gate is now open, but the keypad is full, so the press
    // neither types nor tests.
    tap("prop.key1");
    EXPECT_EQ(clip("prop.code_txt").text(), "21");
    EXPECT_FALSE(room().isSet("solved")) << "a key of a full keypad does nothing, not even the test";
    tap("prop.btn");
    // The counter follows the digits on display: 2 after two keys, 0 after clearing.
    EXPECT_EQ(room().flag("typed"), 0);
    EXPECT_EQ(clip("prop.code_txt").text(), "");
    tap("prop.key2");
    tap("prop.key1");
    EXPECT_TRUE(room().isSet("solved"));
}

TEST_F(ClipPuzzleTest, ATilePressedAgainDropsTheSelectionSoTheNextPressSelectsAnew) {
    startWith({.kind = ClipPuzzle::Kind::Tiles, .controls = {"t1", "t2", "t3"}, .solution = {3, 2, 1}});
    // The second press on t1 drops the selection, so t2 becomes a first choice and no frames move:
    // t1 stays at 1, t2 at 2.
    for (const char* t : {"prop.t1", "prop.t1", "prop.t2"}) tap(t);
    EXPECT_EQ(frame("prop.t1"), 1) << "A, A, B swaps nothing";
    EXPECT_EQ(frame("prop.t2"), 2);
    // The frames go from 1, 2, 3 to 1, 3, 2.
    tap("prop.t3");
    EXPECT_EQ(frame("prop.t2"), 3) << "B was selected, and swaps with C";
    EXPECT_EQ(frame("prop.t3"), 2);
}

// A keypad is a device: once it has opened its keys and clear key go on working (the dials and tiles of
// a solved puzzle go dead); it opens once.
TEST_F(ClipPuzzleTest, ASolvedKeypadGoesOnTypingAndOpensOnce) {
    // typed is not the keypad's counter in this test; the steps add 1 to it, so it tells how often
    // the keypad has opened.
    startWith({.kind = ClipPuzzle::Kind::Keypad,
               .controls = {"key1", "key2"},
               .display = "code_txt",
               .code = "21",
               .then = {addTo("typed", 1)},
               .clearKey = "btn"});
    tap("prop.key2");
    tap("prop.key1");
    ASSERT_TRUE(room().isSet("solved"));
    EXPECT_EQ(room().flag("typed"), 1);
    tap("prop.btn");
    // A handled press shows that the keys are still wired after the solution.
    EXPECT_TRUE(tap("prop.key2"));
    EXPECT_EQ(clip("prop.code_txt").text(), "2");
    // Completes 21 a second time, which must not run the steps again.
    tap("prop.key1");
    EXPECT_EQ(room().flag("typed"), 1) << "its steps ran once";
}

TEST_F(ClipPuzzleTest, AKeypadWithoutACodeTakesItsLengthAndNeverOpens) {
    startWith(
        {.kind = ClipPuzzle::Kind::Keypad, .controls = {"key1", "key2"}, .display = "code_txt", .length = 3});
    // The length alone limits the entry: three of the four presses are shown, giving 122, and with
    // no code to match, solved stays unset.
    for (const char* key : {"prop.key1", "prop.key2", "prop.key2", "prop.key1"}) tap(key);
    EXPECT_EQ(clip("prop.code_txt").text(), "122");
    EXPECT_FALSE(room().isSet("solved"));
}

}  // namespace
}  // namespace room::test
