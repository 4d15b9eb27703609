// The small steps and clip kinds: alphas, text, presses let through, steps by a prop's frame, a pick-up
// named by its item, the end showing the panel blocker, a room silencing every sound, a button that acts
// once, a sequence's outcome, a wired room button.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

using SmallStepsTest = AdjustedRoomTest;

TEST_F(SmallStepsTest, AlphaStepsReachTheClipItsPropsAndTheItems) {
    // Each step finds its clip in its own way: "key1" is a child of the prop, the empty name is
    // the prop itself, "target1" is a path from the room and 1 is an item number. Four different
    // alphas show that no step reached another's clip.
    startWithProp(10, {{ClueToggle{.frame = 1,
                                   .button = "btn",
                                   .then = {alphaTo("key1", 0.25), alphaTo("", 0.5),
                                            propAlpha("target1", 0.75), itemAlpha(1, 0.4)}}}});
    toCloseUp();
    tap(thing(1));
    ASSERT_TRUE(tap("prop.btn"));
    EXPECT_EQ(clip("prop.key1").alpha, 0.25);
    EXPECT_EQ(clip("prop").alpha, 0.5);
    EXPECT_EQ(clip("target1").alpha, 0.75);
    EXPECT_EQ(itemClip(1).alpha, 0.4);
}

TEST_F(SmallStepsTest, PropStepsWriteTextLetPressesThroughAndFollowTheFrameShown) {
    // Each branch adds its own power of ten, so the sum tells which ones ran. Tile 2 is at frame 2
    // and adds 1; tile 3 is at frame 3, takes the other branch and adds 1000, which gives 1001.
    // Had both matched, the sum would be 101.
    startWithProp(
        10,
        {{ClueToggle{.frame = 1,
                     .button = "btn",
                     .then = {propText("prop.code_txt", "42"), propTakesPresses("prop.key1", false),
                              onlyAtFrame("prop.t2", 2, {addTo("seen", 1)}, {addTo("seen", 10)}),
                              onlyAtFrame("prop.t3", 2, {addTo("seen", 100)}, {addTo("seen", 1000)})}}}},
        [](RoomSetup& s) { s.flags.push_back({"seen"}); });
    toCloseUp();
    ASSERT_TRUE(tap("prop.btn"));
    EXPECT_EQ(clip("prop.code_txt").text(), "42");
    EXPECT_FALSE(tap("prop.key1")) << "the press goes to the prop below";
    EXPECT_EQ(room().flag("seen"), 1001) << "tile 2 shows frame 2, tile 3 frame 3";
}

TEST_F(SmallStepsTest, FlagStepsCopyAValueAndSendAChildToTheFrameAFlagHolds) {
    startWithProp(
        10,
        {{ClueToggle{.frame = 1,
                     .button = "btn",
                     .then = {setFromFlag("copy", "src"), childToFlag("t1", "src"),
                              onlyAtFrames("prop.t2", 1, 2, {addTo("seen", 1)}, {addTo("seen", 10)}),
                              onlyAtFrames("prop.t3", 1, 2, {addTo("seen", 100)}, {addTo("seen", 1000)})}}}},
        [](RoomSetup& s) {
            s.flags.insert(s.flags.end(), {{"src", 3}, {"copy"}, {"seen"}});
        });
    toCloseUp();
    ASSERT_TRUE(tap("prop.btn"));
    EXPECT_EQ(room().flag("copy"), 3);
    EXPECT_EQ(clip("prop.t1").currentFrame(), 3);
    EXPECT_EQ(room().flag("seen"), 1001) << "tile 2 shows frame 2, within 1 to 2; tile 3 frame 3, beyond";
}

TEST_F(SmallStepsTest, AViewsStepsRunOnlyWhileItIsShownAndAStoredItemTakesNoTakenFlag) {
    start(10, [](RoomSetup& s) {
        s.flags.push_back({"done"});
        // Only the flag step sits inside the view check. The first call, made on the wall,
        // therefore stores item 4 in slot 1 yet leaves "done" unset; the same hook sets it once
        // the close-up shows.
        s.hooks.push_back({.name = "check", .then = {onlyInView("z1", {set("done")}), storeItem(4)}});
    });
    room().callHook("check");
    EXPECT_FALSE(room().isSet("done")) << "the room shows its wall";
    EXPECT_EQ(room().inventory().slotOf(4), 1);
    EXPECT_FALSE(room().isSet(takenFlag(4)));
    toCloseUp();
    room().callHook("check");
    EXPECT_TRUE(room().isSet("done"));
}

TEST_F(SmallStepsTest, AStepForAMemberTheRoomLacksIsReported) {
    start(10, [](RoomSetup& s) { s.hooks.push_back({.name = "check", .then = {own("noSuchMember", {1})}}); });
    // Set before the hook runs, since the error it reports is the result wanted here.
    expectErrors = true;
    room().callHook("check");
    ASSERT_EQ(runtime().diagnostics().errors().size(), 1u);
    EXPECT_NE(runtime().diagnostics().errors()[0].find("no member 'noSuchMember'"), std::string::npos);
}

TEST_F(SmallStepsTest, APickUpStepTakesItsItemWhenTheBarHasRoom) {
    startWithProp(3, {{ClueToggle{.frame = 1, .button = "btn", .then = {takeItem(4)}}}});
    toCloseUp();
    ASSERT_TRUE(tap("prop.btn"));
    EXPECT_TRUE(room().isSet(takenFlag(4)));
    EXPECT_EQ(room().inventory().slotOf(4), 1);

    // Items 5 to 26 are 22; with item 4 already stored and items 1 and 2 added, 25 are in and the
    // bar reports no free slot.
    for (int n = 5; n <= 26; ++n) room().storeItem(n);
    room().storeItem(1);
    room().storeItem(2);
    ASSERT_FALSE(room().inventory().hasFreeSlot());
    // Item 4 has to be out of the bar and untaken while the bar is full. Clearing its flag and
    // consuming it frees one slot, which item 3 then fills, so the lack of room is all that keeps
    // the step from taking it again.
    room().setFlag(takenFlag(4), 0);
    room().consumeItem(4);
    room().storeItem(3);
    tap("prop.btn");
    EXPECT_FALSE(room().isSet(takenFlag(4))) << "a full bar: nothing taken";
}

TEST_F(SmallStepsTest, TheEndOfLevelsFiveToEightShowsThePanelBlockerToo) {
    for (int level : {5, 6, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        // Hidden first, so that a visible blocker afterwards can only come from the level's end.
        // Level 10 is the counterexample: there it stays hidden.
        clip(std::string(gen().panelBlocker)).visible = false;
        room().endLevel();
        EXPECT_EQ(clip(std::string(gen().panelBlocker)).visible, level != 10);
    }
}

TEST_F(SmallStepsTest, ARoomSilencesEverySound) {
    start(9);
    // The list is compared whole, so calls made while the room started must go first; what remains
    // has to be a single "stopAll".
    fakes().sound.clearCalls();
    room().stopAllSounds();
    EXPECT_EQ(fakes().sound.calls(), std::vector<std::string>{"stopAll"});
}

TEST_F(SmallStepsTest, AButtonThatActsOnceWaitsForItsGateAndThenGoes) {
    // A press that fails the gate does not use up the one go: the count stays 0 and the button
    // stays wired. Once armed, the first press adds 2 and unwires the button, so the second leaves
    // the count at 2 rather than 4.
    startWithProp(
        10,
        {{ClueToggle{
            .frame = 1, .button = "btn", .gate = when("armed"), .then = {addTo("cnt", 2)}, .once = true}}},
        [](RoomSetup& s) {
            s.flags.push_back({"armed"});
            s.flags.push_back({"cnt"});
        });
    toCloseUp();
    tap("prop.btn");
    EXPECT_EQ(room().flag("cnt"), 0);
    EXPECT_TRUE(clip("prop.btn").handCursor) << "still wired";
    room().setFlag("armed");
    tap("prop.btn");
    tap("prop.btn");
    EXPECT_EQ(room().flag("cnt"), 2) << "once, adding to the counter";
    EXPECT_FALSE(clip("prop.btn").handCursor);
}

TEST_F(SmallStepsTest, ASequenceLeftHalfwayRecordsItsOutcomeAsItsClipLeaves) {
    // The press takes the prop to frame 2, where a 300 ms wait for frame 3 begins. Leaving during
    // that wait must set "done" as if the sequence had finished, while leaving from frame 1 must
    // not, as nothing was begun.
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "under way" : "not begun");
        startWithProp(10,
                      {{ClueToggle{1, "btn", {}, "", {toFrame(2)}}, TimedSequence{2, 300, {toFrame(3)}},
                        LeaveOutcome{2, 3, "done"}}},
                      [](RoomSetup& s) { s.flags.push_back({"done"}); });
        toCloseUp();
        if (started) tap("prop.btn");
        room().goBack();
        EXPECT_EQ(room().isSet("done"), started);
    }
}

TEST_F(SmallStepsTest, AWiredButtonRunsTheRoomsSteps) {
    start(10, [](RoomSetup& s) {
        s.flags.push_back({"done"});
        // The wiring is a restore line of the view, so it is done on entry: the close-up has to be
        // entered before target2 answers a press.
        s.views[1].restore = {{{}, {wireButton("target2", "pressed", {set("done")})}}};
    });
    toCloseUp();
    ASSERT_TRUE(tap("target2"));
    EXPECT_TRUE(room().isSet("done"));
}

}  // namespace
}  // namespace room::test
