// Level 9's use rules as one table: the held item, the target, the view shown, the PanelBlocker on screen
// or not and the gates; a rule that does not fire drops the item back into its slot at full size.
#include <gtest/gtest.h>

#include "tests/levels/level09/level9_fixture.h"

namespace levels::level09::test {
namespace {

// One row is one use of an item. The last field decides what is expected: a flag name means that
// the rule fires, an empty text that the item comes back.
struct RuleCase {
    const char* name;
    int item;
    const char* view;
    const char* target;
    bool blockerShown;
    std::vector<std::string> gates;  // flags set before the press
    int thambFrame;                  // 0: item 1's panel piece left on its frame 1
    const char* sets;                // empty: no rule fires
};

class Level9RuleTest : public Level9Test, public ::testing::WithParamInterface<RuleCase> {};

// Sets up each condition by hand instead of playing to it, so that a row can leave out a single
// one and show that the rule depends on it.
TEST_P(Level9RuleTest, TheRuleFiresOnlyWithItsItemTargetViewBlockerAndGates) {
    const RuleCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().takeItem(c.item);
    if (std::string(c.view) != "s1") room().gotoView(c.view);
    // "mat_mc.hitobj3" does not exist until the mat is lifted, so clip() below would have nothing
    // to find.
    if (std::string(c.view) == "s17") {
        ASSERT_TRUE(tap("mat_mc"));  // lifts the mat: its target shows
    }
    // Set after the view was entered, so the entry itself runs without them and only the rule sees
    // them.
    for (const std::string& g : c.gates) room().setFlag(g);
    // The later targets of item 1's panel belong to later frames of this piece: "hitobj10" is used
    // on frame 2, "hitobj11" on 3 and "hitobj12" on 5.
    if (c.thambFrame) room().childToFrame("pan6_mc.thamb_mc", c.thambFrame);
    // The blocker is switched by itself, with no panel opened, because its visibility is the
    // condition under test.
    clip("panelStop_mc").visible = c.blockerShown;
    ASSERT_NO_FATAL_FAILURE(select(c.item));
    engine::Clip& held = clip(icon(c.item));
    // Moved away from 1 beforehand; otherwise the check for full size at the end would pass even
    // if nothing restored it.
    held.scaleX = held.scaleY = 0.8;  // as a press on the icon may leave it
    // Targets in a parked panel cannot be pressed where they lie; the room's use handler takes them.
    room().useHeldItem(clip(c.target));

    // A row that fires names its flag. For the others there is no flag to look up, and the item
    // still in the bar is the proof.
    const bool fires = *c.sets != '\0';
    if (fires) {
        EXPECT_EQ(flag(c.sets), 1);
    }
    // Using up the item and hiding its icon go together: both happen when the rule fires, neither
    // when it does not.
    EXPECT_EQ(inBar(c.item), !fires);
    EXPECT_EQ(held.visible, !fires);
    EXPECT_EQ(room().heldItem(), 0) << "the selection is dropped either way";
    EXPECT_FALSE(held.glow.has_value());
    // Checked only for an item that comes back; a used one is hidden, so its size no longer
    // matters.
    if (!fires) {
        EXPECT_EQ(held.scaleX, 1);
        EXPECT_EQ(held.scaleY, 1);
    }
}

// "hitobj8" is a target in two views: pot three in "s18" for item 17 and the door in "s20" for
// item 20. The rows with the two items swapped show that the view decides. In item 1's panel each
// step waits for the one just before it, so "h14" lets item 19 in but is not enough for item 3,
// which needs "h19".
const RuleCase kRules[] = {
    {"ScissorsOnTheSeam", 5, "s1", "pan_mc.hitobj1", true, {}, 0, "h5"},
    {"ScissorsWithoutTheBlocker", 5, "s1", "pan_mc.hitobj1", false, {}, 0, ""},
    {"FishForTheCat", 6, "s7", "hitobj2", false, {}, 0, "h6"},
    {"FishUnderAnOpenPanel", 6, "s7", "hitobj2", true, {}, 0, ""},
    {"MatKeyInTheLock", 15, "s17", "mat_mc.hitobj3", false, {}, 0, "h15"},
    {"CrowbarOnTheCrate", 16, "s16", "hitobj4", false, {}, 0, "h16"},
    {"CrowbarUnderAnOpenPanel", 16, "s16", "hitobj4", true, {}, 0, ""},
    {"CrystalInTheJewelBox", 13, "s1", "pan5_mc.hitobj5", true, {}, 0, "h13"},
    {"CrystalWithoutTheBlocker", 13, "s1", "pan5_mc.hitobj5", false, {}, 0, ""},
    {"SeedsInPotOne", 8, "s18", "hitobj6", false, {"t7"}, 0, "h8"},
    {"SeedsBeforeTheWateringCan", 8, "s18", "hitobj6", false, {}, 0, ""},
    {"SproutInPotTwo", 18, "s18", "hitobj7", false, {"t7"}, 0, "h18"},
    {"SproutBeforeTheWateringCan", 18, "s18", "hitobj7", false, {}, 0, ""},
    {"BulbInPotThree", 17, "s18", "hitobj8", false, {"t7"}, 0, "h17"},
    {"BulbOnTheDoor", 17, "s20", "hitobj8", false, {"t7"}, 0, ""},
    {"DoorKeyInTheDoor", 20, "s20", "hitobj8", false, {}, 0, "h20"},
    {"DoorKeyInPotThree", 20, "s18", "hitobj8", false, {"t7"}, 0, ""},
    {"DoorKeyUnderAnOpenPanel", 20, "s20", "hitobj8", true, {}, 0, ""},
    {"GemAfterTheChart", 14, "s1", "pan6_mc.thamb_mc.hitobj9", true, {"color"}, 0, "h14"},
    {"GemBeforeTheChart", 14, "s1", "pan6_mc.thamb_mc.hitobj9", true, {}, 0, ""},
    {"GemWithoutTheBlocker", 14, "s1", "pan6_mc.thamb_mc.hitobj9", false, {"color"}, 0, ""},
    {"FlowerAfterTheGem", 19, "s1", "pan6_mc.thamb_mc.hitobj10", true, {"color", "h14"}, 2, "h19"},
    {"FlowerBeforeTheGem", 19, "s1", "pan6_mc.thamb_mc.hitobj10", true, {"color"}, 2, ""},
    {"ShardAfterTheFlower", 3, "s1", "pan6_mc.thamb_mc.hitobj11", true, {"color", "h19"}, 3, "h3"},
    {"ShardBeforeTheFlower", 3, "s1", "pan6_mc.thamb_mc.hitobj11", true, {"color", "h14"}, 3, ""},
    {"KeyAfterTheShard", 9, "s1", "pan6_mc.thamb_mc.fine_mc.hitobj12", true, {"h3"}, 5, "kke"},
    {"KeyBeforeTheShard", 9, "s1", "pan6_mc.thamb_mc.fine_mc.hitobj12", true, {}, 5, ""},
    {"KeyWithoutTheBlocker", 9, "s1", "pan6_mc.thamb_mc.fine_mc.hitobj12", false, {"h3"}, 5, ""},
};

// The name field becomes part of the test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Rules, Level9RuleTest, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The flag, the target and the cat's frame are what a use of item 6 here would touch, so all three
// must stay as they were.
TEST_F(Level9Test, APressOnATargetWithNothingHeldChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().gotoView("s7");
    ASSERT_TRUE(tap("hitobj2"));
    EXPECT_EQ(flag("h6"), 0);
    EXPECT_TRUE(shown("hitobj2"));
    EXPECT_EQ(frame("cat_mc"), 1);
}

TEST_F(Level9Test, TheMatTakesItsKeyOnlyOnceLifted) {
    ASSERT_NO_FATAL_FAILURE(startLevel());
    room().takeItem(15);
    room().gotoView("s17");
    EXPECT_EQ(room().find("mat_mc.hitobj3"), nullptr) << "no keyhole before the mat is lifted";
    // Selected before the mat is lifted, so the press that lifts it is made with the key in hand
    // and could be mistaken for a failed use.
    select(15);
    ASSERT_TRUE(tap("mat_mc"));
    EXPECT_EQ(room().heldItem(), 15) << "a press on the mat is no press on a target";
    // A real press this time, where the table calls the use handler directly, so the way from the
    // press to the rule is covered too.
    ASSERT_TRUE(tap("mat_mc.hitobj3"));
    EXPECT_EQ(flag("h15"), 1);
}

// Item 9's rule needs the blocker on screen, and the opening of the box ends by lowering it. The
// key is therefore refused until closing and opening the panel raises the blocker again.
TEST_F(Level9Test, TheSmallKeyWaitsUntilTheMusicBoxIsClosedAndOpenedAgain) {
    ASSERT_NO_FATAL_FAILURE(playTo("# The colour chart"));
    ASSERT_NO_FATAL_FAILURE(visit("s19"));
    ASSERT_NO_FATAL_FAILURE(visit("s1"));
    ASSERT_NO_FATAL_FAILURE(openPanel(1));
    // The order is fixed: item 19 waits for "h14", which item 14 sets, and item 3 for "h19", which
    // item 19 sets.
    ASSERT_NO_FATAL_FAILURE(use(14, "pan6_mc.thamb_mc.hitobj9"));
    ASSERT_NO_FATAL_FAILURE(use(19, "pan6_mc.thamb_mc.hitobj10"));
    ASSERT_NO_FATAL_FAILURE(use(3, "pan6_mc.thamb_mc.hitobj11"));
    EXPECT_TRUE(shown("panelStop_mc")) << "raised while the box opens";
    advance(300);
    EXPECT_FALSE(shown("panelStop_mc")) << "lowered at its end, the panel still open";
    // "h3" is set by now, so the missing blocker is what stops the key, and it stays in the bar
    // for the second try.
    ASSERT_NO_FATAL_FAILURE(use(9, "pan6_mc.thamb_mc.fine_mc.hitobj12"));
    EXPECT_EQ(flag("kke"), 0);
    EXPECT_TRUE(inBar(9));
    ASSERT_NO_FATAL_FAILURE(closePanel("pan6_mc.close6_mc"));
    // The icon in the bar keeps the state of the box after the panel is closed.
    EXPECT_EQ(frame(icon(1)), 4);
    ASSERT_NO_FATAL_FAILURE(openPanel(1));
    ASSERT_NO_FATAL_FAILURE(use(9, "pan6_mc.thamb_mc.fine_mc.hitobj12"));
    EXPECT_EQ(flag("kke"), 1);
    advance(399);
    EXPECT_FALSE(shown("pan6_mc.thamb_mc.fine_mc.sobj20_mc"));
    advance(1);
    EXPECT_TRUE(shown("pan6_mc.thamb_mc.fine_mc.sobj20_mc")) << "the door key, 400 ms after the small key";
    EXPECT_FALSE(shown("panelStop_mc"));
}

}  // namespace
}  // namespace levels::level09::test
