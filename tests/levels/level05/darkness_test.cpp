// The darkness: what each view's entry makes of the light flags (the overlay and the light-state
// children), the overlay catching presses until the stand is first seen, and the light switch.
#include <map>
#include <string>
#include <vector>

#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5Darkness : public Level5Test {};

// The light flags at the stages of the road, and one stage off it.
const std::map<std::string, std::vector<const char*>>& stages() {
    // Built at the first call and shared after that. The test looks a stage up with at(), so a
    // name that is not a key here throws instead of passing as unlit.
    static const std::map<std::string, std::vector<const char*>> s{
        {"unlit", {}},
        {"off", {"gap2"}},
        {"off, stone set", {"gap2", "use2"}},
        {"off, clue seen", {"gap2", "use2", "gap4", "gap17"}},
        {"lit", {"use2", "gap4", "gap17", "gap22"}},
        {"lit, game solved", {"use2", "gap4", "gap17", "gap22", "open4"}},
        {"on without the clue", {"use2", "gap22"}},
        {"on, symbol seen, no clue", {"use2", "gap4", "gap22"}},
    };
    return s;
}

// One row: `view` is entered with the flags of `stage`, which must be a key of stages(). `dark` is
// whether the overlay is visible afterwards; with empty `frames` the overlay is all that is
// checked.
struct DarkCase {
    const char* view;
    const char* stage;
    bool dark;
    std::map<std::string, int> frames;  // light-state children and the frames they show
};

// Each view entered from the wall, which sets the overlay from the flags alone: views that leave the
// overlay alone keep the wall's.
const DarkCase kCases[] = {
    {"bg1", "unlit", false, {{"light", 1}, {"sky", 1}}},
    {"bg1", "off", true, {{"light", 2}, {"sky", 1}}},
    {"bg1", "off, stone set", true, {{"light", 2}, {"sky", 2}}},
    {"bg1", "lit", false, {{"light", 1}, {"sky", 2}}},
    {"bg1", "lit, game solved", false, {{"light", 1}, {"sky", 3}}},
    {"bg1", "on without the clue", true, {{"light", 2}, {"sky", 2}}},
    // The lamp's glow lifts the overlay in the dark and shows its coin there.
    {"zoom10", "unlit", false, {{"lig", 1}, {"kk", 1}}},
    {"zoom10", "off", false, {{"lig", 2}, {"lig.oo", 8}, {"kk", 2}}},
    {"zoom10", "off, clue seen", false, {{"lig", 2}, {"lig.oo", 8}}},
    {"zoom10", "lit", false, {{"lig", 2}, {"lig.oo", 9}, {"kk", 2}}},
    {"zoom10", "on without the clue", true, {{"lig", 2}, {"lig.oo", 9}}},
    {"zoom11", "unlit", false, {{"swt", 1}}},
    {"zoom11", "off", true, {{"swt", 2}}},
    {"zoom11", "off, stone set", true, {{"swt", 2}}},
    {"zoom11", "lit", false, {{"swt", 1}}},
    {"zoom11", "on without the clue", true, {{"swt", 1}}},
    {"zoom11", "on, symbol seen, no clue", false, {{"swt", 1}}},
    {"zoom15", "unlit", false, {{"blue", 1}}},
    {"zoom15", "off", false, {{"blue", 2}}},
    {"zoom15", "lit", false, {{"blue", 1}}},
    {"zoom15", "lit, game solved", true, {{"blue", 3}}},
    // The lamp post lifts the overlay only when the switch alone has darkened the room.
    {"zoom25", "unlit", false, {{"bb", 1}}},
    {"zoom25", "off", false, {{"bb", 2}, {"bb.tour", 8}}},
    {"zoom25", "off, stone set", true, {{"bb", 2}, {"bb.tour", 8}}},
    {"zoom25", "lit", false, {{"bb", 3}}},
    {"zoom25", "on without the clue", true, {{"bb", 2}, {"bb.tour", 1}}},
    {"zoom29", "off", true, {{"sky1", 1}}},
    {"zoom29", "off, stone set", true, {{"sky1", 2}}},
    {"zoom29", "lit", false, {{"sky1", 2}}},
    {"zoom29", "lit, game solved", false, {{"sky1", 3}}},
    {"zoom29", "on without the clue", true, {{"sky1", 2}}},
    {"zoom30", "off", true, {{"sky1", 1}}},
    {"zoom30", "off, stone set", false, {{"sky1", 2}}},
    {"zoom30", "on without the clue", false, {{"sky1", 2}}},
    {"zoom30", "lit, game solved", false, {{"sky1", 3}}},
    {"zoom36", "unlit", false, {{"lg", 1}, {"sky1", 1}}},
    {"zoom36", "off", true, {{"lg", 2}, {"sky1", 1}}},
    {"zoom36", "off, stone set", false, {{"lg", 2}, {"sky1", 2}, {"sky1.tup", 8}}},
    {"zoom36", "lit", false, {{"lg", 3}, {"sky1", 2}, {"sky1.tup", 9}}},
    {"zoom36", "lit, game solved", false, {{"lg", 3}, {"sky1", 1}}},
    {"zoom36", "on without the clue", true, {{"lg", 2}, {"sky1", 2}, {"sky1.tup", 8}}},
    // The plain darkness check.
    {"zoom3", "unlit", false, {}},
    {"zoom3", "off", true, {}},
    {"zoom3", "off, stone set", true, {}},
    {"zoom3", "lit", false, {}},
    {"zoom3", "on without the clue", true, {}},
};

// Each row boots a fresh game, so no flag or visit carries over from the row before. The views are
// entered by jumps, not taps, so an overlay that catches presses cannot keep a row from its view.
TEST_F(Level5Darkness, EachViewSetsTheOverlayAndItsLightChildrenFromTheFlags) {
    for (const DarkCase& c : kCases) {
        SCOPED_TRACE(std::string(c.view) + ", " + c.stage);
        bootGame(1);
        startLevel();
        for (const char* f : stages().at(c.stage)) room().setFlag(f);
        // startLevel entered the wall before the flags were set. Leaving it for zoom1 and coming
        // back gives it a new entry that reads them.
        enter("zoom1");
        enter("bg1");
        // The std::string makes this a comparison of text; two const char* would be compared by
        // address.
        if (std::string(c.view) != "bg1") enter(c.view);
        // For zoom10 at "off" the wall puts the overlay up and the close-up's entry takes it down,
        // so false is expected. For zoom3 at the same stage it stays up.
        EXPECT_EQ(clip("dark").visible, c.dark);
        for (const auto& [child, expected] : c.frames) EXPECT_EQ(frame(child), expected) << child;
    }
}

// Follows one dark trip: the switch darkens zoom11, its back button leads to zoom36, the stand,
// and the next one to the wall. Passing through zoom36 is the stand's first visit, so the overlay
// that took the press on swit lets the one on hit13 through.
TEST_F(Level5Darkness, TheOverlayCatchesPressesUntilTheStandIsSeenAndNeverTheBackButton) {
    startLevel();
    setFlags({"th3", "th4"});
    give({5});
    visit("zoom11");
    ASSERT_TRUE(tap("swit"));
    ASSERT_TRUE(shown("dark"));
    EXPECT_FALSE(tap("swit")) << "the overlay takes the press";
    // A second click that got through would have put gap2 back to 0.
    EXPECT_EQ(flag("gap2"), 1);
    EXPECT_TRUE(tap("storagedevice.stobj5")) << "the bar lies above the overlay";
    ASSERT_TRUE(tap("back_btn")) << "and so does the back button";
    EXPECT_EQ(view(), "zoom36");
    EXPECT_TRUE(shown("dark"));
    ASSERT_TRUE(tap("back_btn"));
    advance(10);
    ASSERT_TRUE(shown("dark"));
    EXPECT_TRUE(tap("hit13")) << "from the stand's first visit on, presses pass the overlay";
    EXPECT_EQ(view(), "zoom6");
}

// The wall is as dark as at the end of the test above, but zoom36 has not been entered. The way
// through zoom1 makes the wall read gap2 at a new entry.
TEST_F(Level5Darkness, BeforeTheStandsFirstVisitTheDarkWallTakesEveryPress) {
    startLevel();
    setFlags({"gap2"});
    enter("zoom1");
    enter("bg1");
    ASSERT_TRUE(shown("dark"));
    EXPECT_FALSE(tap("hit13"));
    EXPECT_EQ(view(), "bg1");
}

// Tries the switch with neither flag, with th3 alone and with th4 alone. Each case then completes
// the pair, which shows that the switch goes by the flags as they stood when zoom11 was entered.
TEST_F(Level5Darkness, TheSwitchIsDeadUntilBothItsItemsAreTaken) {
    const std::vector<std::vector<const char*>> taken{{}, {"th3"}, {"th4"}};
    for (const auto& flags : taken) {
        bootGame(1);
        startLevel();
        for (const char* f : flags) room().setFlag(f);
        visit("zoom11");
        EXPECT_FALSE(clip("swit").handCursor);
        tap("swit");
        EXPECT_EQ(flag("gap2"), 0) << flags.size();
        // Both taken while the switch is on show: it stays dead until the view is entered again.
        setFlags({"th3", "th4"});
        tap("swit");
        EXPECT_EQ(flag("gap2"), 0);
        // From zoom11 this takes two back presses, through zoom36 to the wall; the visit below
        // then enters zoom11 with both flags set.
        toWall();
        visit("zoom11");
        EXPECT_TRUE(tap("swit"));
        EXPECT_EQ(flag("gap2"), 1);
    }
}

// Round one starts with gap2 and gap22 both at 0, round two with gap22 at 1, so the second round
// also shows that darkening the room clears gap22 again.
TEST_F(Level5Darkness, EachClickOfTheSwitchTogglesBothLightFlags) {
    startLevel();
    setFlags({"th3", "th4"});
    visit("zoom36");  // the overlay passes presses from here on
    for (int round = 0; round < 2; ++round) {
        visit("zoom11");
        ASSERT_TRUE(tap("swit"));
        EXPECT_EQ(flag("gap2"), 1);
        EXPECT_EQ(flag("gap22"), 0);
        EXPECT_EQ(frame("swt"), 2);
        EXPECT_TRUE(shown("dark"));
        ASSERT_TRUE(tap("swit"));
        EXPECT_EQ(flag("gap2"), 0);
        EXPECT_EQ(flag("gap22"), 1);
        EXPECT_EQ(frame("swt"), 1);
        EXPECT_FALSE(shown("dark"));
    }
}

// In the dark the use counts: use2 is set, the item leaves the bar, its target goes and sky1 moves
// to frame 2. In the light only the selection changes.
TEST_F(Level5Darkness, TheStandTakesItem4OnlyInTheDark) {
    for (bool off : {false, true}) {
        SCOPED_TRACE(off ? "lights off" : "lights on");
        bootGame(1);
        startLevel();
        give({4});
        // Set after the wall's entry and without a new one, so the overlay is not up yet when
        // visit taps hit14.
        if (off) setFlags({"gap2"});
        visit("zoom36");
        use(4, "hitstobj2");
        EXPECT_EQ(room().heldItem(), 0) << "the selection is dropped either way";
        EXPECT_EQ(flag("use2"), off ? 1 : 0);
        EXPECT_EQ(shown("storagedevice.stobj4"), !off);
        EXPECT_EQ(shown("hitstobj2"), !off);
        EXPECT_EQ(frame("sky1"), off ? 2 : 1);
    }
}

}  // namespace
}  // namespace levels::level05::test
