// Level 9's views: what a return to the room keeps, the music button, the mat and its lock, the dress,
// and views left while a clip steps on after a use, the exit door among them.
#include <gtest/gtest.h>

#include "levels/level09/setup.h"
#include "shell/shell.h"
#include "tests/levels/level09/level9_fixture.h"

namespace levels::level09::test {
namespace {

// Coming back to "s1" runs its entry again. The selection has to survive that, while the glow goes
// and the clock of the level is not started anew.
TEST_F(Level9Test, AReturnToTheRoomDropsTheGlowKeepsTheItemAndStartsNoSecondClock) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    const engine::TimerId clock = root->tId(kLevel);
    // An id of 0 means that no clock runs, so the comparison below would prove nothing without
    // this.
    ASSERT_NE(clock, 0u);
    room().takeItem(6);
    ASSERT_NO_FATAL_FAILURE(visit("s5"));
    ASSERT_NO_FATAL_FAILURE(select(6));
    EXPECT_TRUE(clip(icon(6)).glow.has_value());
    ASSERT_NO_FATAL_FAILURE(visit("s1"));
    EXPECT_FALSE(clip(icon(6)).glow.has_value());
    // Item 6 is the only one in the bar and so stands in slot 1; the glow must leave the slot as
    // well as the icon.
    EXPECT_FALSE(room().inventory().slotClip(1)->glow.has_value());
    EXPECT_EQ(room().heldItem(), 6);
    EXPECT_EQ(root->tId(kLevel), clock) << "the clock of the first start runs on";
    // Leads from the room to the view of "hitobj2", so the item selected in "s5" is used two views
    // later without a new selection.
    ASSERT_TRUE(tap("hit6"));
    ASSERT_TRUE(tap("hitobj2"));
    EXPECT_EQ(flag("h6"), 1) << "the item still held is used in the next view";
}

TEST_F(Level9Test, TheMusicButtonSilencesEverySoundAndLeavesTheRoomAsItWas) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().takeItem(1);
    // Something has to be playing first, or the silence checked below would hold without the
    // button.
    fakes().sound.playTune();  // as the title screen started it
    const engine::TimerId clock = root->tId(kLevel);
    ASSERT_NO_FATAL_FAILURE(visit("s20"));
    ASSERT_TRUE(tap("playag_btn"));
    EXPECT_FALSE(fakes().sound.tunePlaying());
    EXPECT_EQ(fakes().sound.calls().back(), "stopAll");
    EXPECT_EQ(view(), "s20");
    // The same view, clock and bar show that the button touches the sound alone and does not
    // restart the level.
    EXPECT_EQ(root->tId(kLevel), clock);
    EXPECT_TRUE(inBar(1));
}

TEST_F(Level9Test, TheWalkthroughButtonOpensThisLevelsVideo) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    ASSERT_TRUE(tap("walk1_mc"));
    ASSERT_FALSE(fakes().browser.opened().empty());
    // Levels count from 1 and the list of links from 0, hence the minus one.
    EXPECT_EQ(fakes().browser.opened().back(), settings.walkthroughLinks[kLevel - 1]);
}

class Level9MatTest : public Level9Test {
  protected:
    // The mat lifted, the key used on its lock.
    void unlockTheMat() {
        ASSERT_NO_FATAL_FAILURE(startLevel());
        room().takeItem(15);
        ASSERT_NO_FATAL_FAILURE(visit("s17"));
        ASSERT_TRUE(tap("mat_mc"));
        // Frame 5 is the lifted mat. It is the frame on which the lock can be reached, so the
        // setup stops here if the press did not lift it.
        ASSERT_EQ(frame("mat_mc"), 5);
        ASSERT_NO_FATAL_FAILURE(use(15, "mat_mc.hitobj3"));
    }
};

// The lock lies inside the mat, so a press on it also reaches the mat. That press must not put the
// mat on its frame again, which would set the turning lock back.
TEST_F(Level9MatTest, PressesThatReachTheMatTooLeaveItsLockTurning) {
    ASSERT_NO_FATAL_FAILURE(unlockTheMat());
    EXPECT_EQ(frame("mat_mc.lock_mc"), 3);
    ASSERT_TRUE(tap("mat_mc.lock_mc")) << "the mat's own press, again";
    EXPECT_EQ(frame("mat_mc"), 5);
    EXPECT_EQ(frame("mat_mc.lock_mc"), 3);
    // The lock turns in two steps of 300 ms: frame 4 after the first, "pomx1" after the second.
    // The press in between neither delays nor repeats them.
    advance(300);
    EXPECT_EQ(frame("mat_mc.lock_mc"), 4);
    advance(300);
    EXPECT_EQ(flag("pomx1"), 1);
    take("mat_mc.lock_mc.sobj18_mc");
    EXPECT_TRUE(inBar(18));
    EXPECT_EQ(frame("mat_mc"), 5);
}

// Once "pomx1" is set, a new visit shows the mat on frame 6, where the sprout lies in "key18_mc"
// and no longer in "lock_mc".
TEST_F(Level9MatTest, TheOpenMatOffersItsSproutAtEveryVisitUntilTaken) {
    ASSERT_NO_FATAL_FAILURE(unlockTheMat());
    // Both steps of the lock, 300 + 300 ms, in one go.
    advance(600);
    ASSERT_EQ(flag("pomx1"), 1);
    ASSERT_NO_FATAL_FAILURE(visit("s17"));
    EXPECT_EQ(frame("mat_mc"), 6);
    ASSERT_TRUE(shown("mat_mc.key18_mc.sobj18_mc"));
    ASSERT_TRUE(tap("mat_mc"));
    EXPECT_EQ(frame("mat_mc"), 6) << "the open mat takes no more presses";
    take("mat_mc.key18_mc.sobj18_mc");
    ASSERT_NO_FATAL_FAILURE(visit("s17"));
    EXPECT_FALSE(shown("mat_mc.key18_mc.sobj18_mc"));
    // The room draws the mat with a clip of its own, "mat1_mc", which has to follow the open
    // state.
    ASSERT_NO_FATAL_FAILURE(visit("s1"));
    EXPECT_EQ(frame("mat1_mc"), 6);
}

// Each press on a layer moves the dress on by one frame: two presses lead from 1 to 3, four to 5.
// A new visit returns to the frame reached, not to the first.
TEST_F(Level9Test, TheDressShowsItsFurthestLayerAgain) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    ASSERT_NO_FATAL_FAILURE(visit("s8"));
    ASSERT_TRUE(tap("dress_mc.dr1_mc"));
    ASSERT_TRUE(tap("dress_mc.dr2_mc"));
    ASSERT_NO_FATAL_FAILURE(visit("s8"));
    EXPECT_EQ(frame("dress_mc"), 3);
    EXPECT_EQ(room().find("dress_mc.dr1_mc"), nullptr) << "the first layer takes no press any more";
    ASSERT_TRUE(tap("dress_mc.dr3_mc"));
    ASSERT_TRUE(tap("dress_mc.dr4_mc"));
    take("dress_mc.sobj8_mc");
    ASSERT_NO_FATAL_FAILURE(visit("s8"));
    EXPECT_EQ(frame("dress_mc"), 5);
    // The dress stays on its last frame after item 8 was taken, so the item has to be hidden
    // separately.
    EXPECT_FALSE(shown("dress_mc.sobj8_mc"));
}

// A view left while its clip steps on after a use: the next visit plays the rest from the use flag, so
// the used item is not lost.
struct InterruptedUse {
    const char* name;
    int item;
    const char* view;
    const char* target;
    const char* done;   // the flag the clip sets at its end
    const char* thing;  // what it then offers
    const char* taken;
    // Time from the use to the done flag, all steps together.
    engine::Millis ms;
};

class Level9InterruptedTest : public Level9Test, public ::testing::WithParamInterface<InterruptedUse> {};

// For the cat with its 300 ms: leave after 150, wait 300 in the room and find "cat" still 0, then
// return and see it set within 300 ms.
TEST_P(Level9InterruptedTest, TheNextVisitPlaysTheRestAndOffersTheItem) {
    const InterruptedUse c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().takeItem(c.item);
    ASSERT_NO_FATAL_FAILURE(visit(c.view));
    if (std::string(c.view) == "s17") {
        // Needed on the first visit only. On the return the mat is not pressed again, since the
        // use flag alone has to bring the lock back.
        ASSERT_TRUE(tap("mat_mc"));
    }
    ASSERT_NO_FATAL_FAILURE(use(c.item, c.target));
    ASSERT_FALSE(inBar(c.item));
    advance(c.ms / 2);
    ASSERT_NO_FATAL_FAILURE(visit("s1"));
    // The full time passes outside the view, more than the half that was left, so a step still
    // running would show here.
    advance(c.ms);
    EXPECT_EQ(flag(c.done), 0);
    ASSERT_NO_FATAL_FAILURE(visit(c.view));
    // The target must be gone although the clip never finished: the item is used up, and nothing
    // could be used on it again.
    EXPECT_FALSE(shown(c.target));
    advance(c.ms);
    EXPECT_EQ(flag(c.done), 1);
    take(c.thing);
    EXPECT_EQ(flag(c.taken), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, Level9InterruptedTest,
    ::testing::Values(InterruptedUse{"Cat", 6, "s7", "hitobj2", "cat", "cat_mc.sobj7_mc", "t7", 300},
                      InterruptedUse{"Crate", 16, "s16", "hitobj4", "pom", "box_mc.sobj17_mc", "t17", 600},
                      InterruptedUse{"MatLock", 15, "s17", "mat_mc.hitobj3", "pomx1",
                                     "mat_mc.lock_mc.sobj18_mc", "t18", 600}),
    [](const auto& info) { return std::string(info.param.name); });

class Level9DoorTest : public Level9Test, public ::testing::WithParamInterface<engine::Millis> {};

// The door opens in 300 + 300 ms and the level-complete page follows 800 ms later, whether or not the
// player stays in "s20" (left after `GetParam()` ms, or never with 0); the level ends once.
TEST_P(Level9DoorTest, TheDoorEndsTheLevelOnceWhereverThePlayerIs) {
    const engine::Millis leaveAfter = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLevel());
    advance(5000);  // some play time to score
    room().takeItem(20);
    ASSERT_NO_FATAL_FAILURE(visit("s20"));
    // Both counts are taken just before the use, so the checks below see only what the door itself
    // adds.
    const int ads = interstitials();
    const int saves = fakes().store.flushes();
    ASSERT_NO_FATAL_FAILURE(use(20, "hitobj8"));
    // The advert comes with the use, before the door has moved.
    EXPECT_EQ(interstitials(), ads + 1);
    engine::Millis t = 0;
    if (leaveAfter) {
        advance(leaveAfter);
        t = leaveAfter;
        ASSERT_TRUE(tap("bck_btn"));
    }
    // Fills up to 599 ms after the use in every case: 599 when the player stays, 499 after leaving
    // at 100, 199 after leaving at 400. The next millisecond ends the level.
    advance(599 - t);
    EXPECT_TRUE(root->options().visible);
    EXPECT_EQ(fakes().store.flushes(), saves);
    advance(1);
    EXPECT_FALSE(root->options().visible);
    EXPECT_TRUE(shown("stopAction_mc"));
    EXPECT_FALSE(shown("bck_btn"));
    EXPECT_EQ(fakes().store.flushes(), saves + 1) << "saved at the end";
    EXPECT_GT(root->gameScore(kLevel), 0);
    // The clock id is back at 0: the level no longer counts time while the page is awaited.
    EXPECT_EQ(root->tId(kLevel), 0u);
    advance(799);
    EXPECT_EQ(root->currentLabel(), "addlevel");
    advance(1);
    EXPECT_EQ(root->currentLabel(), "escapepage");
    // Long enough for a second ending, from the door or from the view that was left, to show up as
    // another save.
    advance(2000);
    EXPECT_EQ(fakes().store.flushes(), saves + 1) << "once";
}

INSTANTIATE_TEST_SUITE_P(LeftOrNot, Level9DoorTest, ::testing::Values(0, 100, 400), [](const auto& info) {
    // A parameter of 0 counts as false and gives "Stayed"; 100 gives "LeftAfter100ms".
    return info.param ? "LeftAfter" + std::to_string(info.param) + "ms" : "Stayed";
});

}  // namespace
}  // namespace levels::level09::test
