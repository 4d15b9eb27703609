// The name check finds what a room's tables name but its declarations or scene data lack.
#include "room/name_check.h"

#include <gtest/gtest.h>

#include "tests/room/fixture_room10.h"

namespace room::test {
namespace {

// Runs the check against the scene data of one fixture file. The room's profile and symbol name
// stay fixed at G10 and escLevel10, so what a test varies is the setup, the props and, in the last
// test, the widget rows.
class NameCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::LoadResult r =
            engine::loadSceneFiles({std::string(ROOM_TEST_SCENES) + "/fixture10.json"}, library);
        // Not fatal: a broken scene file shows all its errors, and the test still runs on whatever
        // was loaded.
        for (const auto& e : r.errors) ADD_FAILURE() << e;
    }
    std::vector<std::string> check(const RoomSetup& setup, const std::vector<NamedProp>& props) {
        return checkNames(G10, setup, "escLevel10", props, library);
    }
    // Looks for a part of a message, so a test depends on the misspelt name being quoted and not
    // on the wording around it.
    static bool mentions(const std::vector<std::string>& problems, const std::string& what) {
        for (const auto& p : problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    }
    engine::SceneLibrary library;
};

TEST_F(NameCheckTest, TheFixtureRoomNamesOnlyWhatExists) {
    const auto problems = check(fixture10Setup(), fixture10Props());
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST_F(NameCheckTest, EachKindOfMisspellingIsFound) {
    RoomSetup setup = fixture10Setup();
    setup.views[0].restore.push_back({when("use9"), {propTo("lamb", 2)}});  // flag and child
    // Routes pair with hit clips by position, so a fourth route makes the check look for hit4 as
    // well.
    setup.views[0].hotspots[0].routes.push_back("s9");                      // label, and a fourth hotspot
    setup.views[1].things.push_back("object12");                            // child and item
    setup.useRules.push_back({.item = 2, .target = "hitobj7", .hooks = {"freefun5"}});
    setup.hooks.push_back({.name = "freefun6", .then = {own("pressSpot"), onlyInView("s8", {})}});
    std::vector<NamedProp> props = fixture10Props();
    props.push_back({"FxLamp", {{FrameFlag{3, "ph1"}}}});  // frame beyond the symbol's two
    // The view s1 is real, so the button is what has to be reported here.
    props.push_back({"FxTimer", {{ViewJump{1, "nobutton", "s1"}}}});
    props.push_back({"FxNoSuchSymbol", {}});
    const auto problems = check(setup, props);
    for (const char* what : {"use9", "lamb", "s9", "hit4", "object12", "no item 12", "hitobj7", "freefun5",
                             "frame 3", "nobutton", "FxNoSuchSymbol", "pressSpot", "s8"})
        EXPECT_TRUE(mentions(problems, what)) << what;
}

TEST_F(NameCheckTest, AWidgetsGatesAndResultsAreCheckedAgainstItsRoom) {
    // Flags are filled in by hand, while collect adds the names a list of actions uses, such as a
    // label from jump or a child from propTo.
    NameUse sound;
    sound.flags = {"use1"};
    collect(std::vector<Action>{jump("s1"), propTo("lamp", 2)}, sound);
    NameUse misspelt;
    misspelt.flags = {"use9"};
    collect(std::vector<Action>{jump("s9"), propTo("lamb", 2), hook("freefun5")}, misspelt);
    const std::vector<WidgetNames> widgets{{"FxDials", sound}, {"FxTiles", misspelt}, {"FxNoSuchWidget", {}}};
    const auto problems = checkNames(G10, fixture10Setup(), "escLevel10", fixture10Props(), library, widgets);
    // The two rows differ in whether their names exist, so a problem that names FxDials would be a
    // false alarm.
    EXPECT_FALSE(mentions(problems, "FxDials")) << "a row that names what exists";
    for (const char* what : {"use9", "s9", "lamb", "freefun5", "FxNoSuchWidget"})
        EXPECT_TRUE(mentions(problems, what)) << what;
}

}  // namespace
}  // namespace room::test
