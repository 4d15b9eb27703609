// The shell's scene data holds every screen, label and child the code addresses, and parks what is out
// of sight wholly outside the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

// A name may be placed more than once in a parent, on different frames, so both name and frame
// must match. The first match is returned, pointing into the parent's own list, or null when there
// is none.
const engine::Placement* placed(const engine::Symbol& parent, const std::string& name, int frame) {
    for (const engine::Placement& p : parent.children)
        if (p.name == name && p.spans(frame)) return &p;
    return nullptr;
}

class SceneData : public ::testing::Test {
  protected:
    void SetUp() override { app::test::loadScenes(library, shellSceneFiles()); }
    // A missing symbol is recorded as a failure but does not stop the test. The first symbol of
    // the library then stands in, so that a reference can be returned and the remaining checks
    // still run.
    const engine::Symbol& symbol(const std::string& name) {
        const engine::Symbol* s = library.find(name);
        EXPECT_NE(s, nullptr) << name;
        return s ? *s : library.symbols().begin()->second;
    }
    // A missing child fails in the same way and falls back to the parent's own symbol. The frame
    // matters for children of the root, which differ from screen to screen.
    const engine::Symbol& childSymbol(const engine::Symbol& parent, const std::string& name, int frame = 1) {
        const engine::Placement* p = placed(parent, name, frame);
        EXPECT_NE(p, nullptr) << parent.name << " has no '" << name << "' on frame " << frame;
        return symbol(p ? p->symbol : parent.name);
    }
    engine::SceneLibrary library;
};

TEST_F(SceneData, EveryScreenHasTheChildrenItsScriptAddresses) {
    const engine::Symbol& root = symbol("Mainclass");
    EXPECT_EQ(root.frames, 8);
    struct Screen {
        const char* label;
        int frame;
        std::vector<const char*> children;
    };
    // Frame 1 has no label, so its entry carries an empty one and the label check is passed over
    // for it. Frame 2 is not listed, as no child is looked up there.
    const Screen screens[] = {
        {"", 1, {"preloader_mc"}},
        {"playPage", 3, {"play_btn", "Rate_mc"}},
        {"levelpage", 4, {"coml", "nextlevel", "prevlevel", "more_btn"}},
        {"addlevel", 5, {"cont_mc", "loader_mc", "options", "ophide"}},
        {"escapepage", 6, {"levelscore_txt", "nextbtnn", "Rate_mc", "more_btn"}},
        {"scorepage", 7, {"totaltime_mc", "totalscore_mc", "nextbtnn1", "Rate_mc", "more_btn"}},
        {"compage", 8, {}},
    };
    for (const Screen& s : screens) {
        if (*s.label) {
            EXPECT_EQ(root.frameOf(s.label), s.frame) << s.label;
        }
        for (const char* name : s.children)
            EXPECT_NE(placed(root, name, s.frame), nullptr) << name << " on " << s.frame;
        // The blocker, the panel and the exit dialog must be there on each listed screen, since a
        // slide begun on one screen can end on another and the back key already works on frame 1.
        for (const char* always : {"stopPanel", "optionsPanel", "gamesClose_mc"})
            EXPECT_NE(placed(root, always, s.frame), nullptr) << always << " on " << s.frame;
    }
    EXPECT_EQ(placed(root, "preloader_mc", 1)->symbol, "PreloaderClass");
    EXPECT_EQ(placed(root, "cont_mc", 5)->symbol, "LevelContainer");
    for (const char* text : {"levelscore_txt", "totaltime_mc", "totalscore_mc"}) {
        // These texts are absent from frame 1, the default of childSymbol, so the frame of their
        // own screen has to be given.
        const int frame = std::string(text) == "levelscore_txt" ? 6 : 7;
        EXPECT_TRUE(childSymbol(root, text, frame).look.textField) << text;
    }
}

TEST_F(SceneData, StripPanelDialogAndLinkClipsHaveTheirChildren) {
    const engine::Symbol& root = symbol("Mainclass");
    const engine::Symbol& strip = childSymbol(childSymbol(root, "coml", 4), "comlevel");
    for (int n = 1; n <= 18; ++n) {
        const engine::Symbol& tile = childSymbol(strip, "levl" + std::to_string(n));
        EXPECT_EQ(tile.frames, 2);
        EXPECT_FALSE(tile.autoplay);
        EXPECT_NE(tile.look.captionAt(1), tile.look.captionAt(2)) << "locked and open tiles look different";
        EXPECT_NE(tile.look.captionAt(2).find(std::to_string(n)), std::string::npos) << "shows its number";
    }
    const engine::Symbol& panel = childSymbol(root, "optionsPanel");
    // The returned symbols are dropped: the lookup itself records a failure for a button that is
    // missing.
    for (const char* b : {"closeOp", "menuBtn", "sound", "walk_mc", "levelSelectBtn"}) childSymbol(panel, b);
    EXPECT_EQ(childSymbol(panel, "sound").frames, 2);
    EXPECT_FALSE(childSymbol(panel, "sound").autoplay);
    const engine::Symbol& dialog = childSymbol(root, "gamesClose_mc");
    for (const char* b : {"yes_btn", "no_btn"}) childSymbol(dialog, b);
    childSymbol(symbol("Symbol70_3918"), "escape_btn");
    symbol("iopfsdf_3920");
    symbol("rfgethrytgyh_4970");
}

// A look's top edge lies at the clip's y plus originY. For the panel, closed and open positions
// together allow a look from 350 above its y to 350 below it, just the stage's 700. The dialog,
// shown at 317.95, may reach 317.95 above its y and 382.05 below.
TEST_F(SceneData, StageFitsTheShellsPositionsAndParkedClipsLieOutsideIt) {
    const engine::StageSettings& stage = library.stage();
    EXPECT_EQ(stage.width, 1200);
    EXPECT_EQ(stage.height, 700);
    const engine::Symbol& panel = symbol("OptionsPanel");
    const engine::Symbol& dialog = symbol("ExitDialog");
    // Closed panel at y -350 and the dialog parked at y 1500, by their looks' extents.
    EXPECT_LE(-350 + panel.look.originY + panel.look.height, 0);
    EXPECT_GE(1500 + dialog.look.originY, stage.height);
    // Open panel and shown dialog lie within the stage.
    EXPECT_GE(350 + panel.look.originY, 0);
    EXPECT_LE(350 + panel.look.originY + panel.look.height, stage.height);
    EXPECT_GE(317.95 + dialog.look.originY, 0);
    EXPECT_LE(317.95 + dialog.look.originY + dialog.look.height, stage.height);
}

}  // namespace
}  // namespace shell::test
