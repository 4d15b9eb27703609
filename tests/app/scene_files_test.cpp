// The window reads the shell's scene file before its first frame, the shared ones after it, and a level's
// only when the game first needs it: the split, that the library so built is the one read at once
// (automatic layout included), and that the check at the start finds every fault reading at once finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/level_scenes.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

using app::SceneFiles;
using app::splitSceneFiles;

// Starting the game with the shell's file in the list gives three groups: the shell, the shared
// files and the levels. In the other cases the whole list stays in first and the two other groups
// are empty, so a caller that loads only first still gets everything.
TEST(SceneFiles, TheShellsFileFirstWhenTheGameStarts) {
    const std::vector<std::string> game = {"/s/level01.json", "/s/shell.json", "/s/widgets.json"};
    const std::vector<std::string> other = {"/d/demo.json", "/d/more.json"};
    struct Case {
        const char* what;
        std::vector<std::string> files;
        bool startingTheGame;
        std::vector<std::string> first, rest, levels;
    };
    // The second case passes the same list as the first with only the flag changed. Here
    // level01.json is not held back, and the files keep the order they came in.
    const std::vector<Case> cases = {
        {"the game", game, true, {"/s/shell.json"}, {"/s/widgets.json"}, {"/s/level01.json"}},
        {"another root", game, false, game, {}, {}},
        {"a folder without the shell's file", other, true, other, {}, {}},
        {"an empty folder", {}, true, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const SceneFiles split = splitSceneFiles(c.files, c.startingTheGame);
        EXPECT_EQ(split.first, c.first) << c.what;
        EXPECT_EQ(split.rest, c.rest) << c.what;
        EXPECT_EQ(split.levels, c.levels) << c.what;
    }
}

// Takes a as the expected look and b as the one under test. The EXPECT checks carry on after a
// mismatch, so one run shows all the fields that differ.
void expectSameLook(const engine::Look& a, const engine::Look& b, const std::string& name) {
    EXPECT_EQ(b.shape, a.shape) << name;
    EXPECT_EQ(b.color, a.color) << name;
    EXPECT_EQ(b.width, a.width) << name;
    EXPECT_EQ(b.height, a.height) << name;
    EXPECT_EQ(b.originX, a.originX) << name;
    EXPECT_EQ(b.originY, a.originY) << name;
    EXPECT_EQ(b.caption, a.caption) << name;
    EXPECT_EQ(b.captions, a.captions) << name;
    EXPECT_EQ(b.textField, a.textField) << name;
    EXPECT_EQ(b.text, a.text) << name;
    EXPECT_EQ(b.fontSize, a.fontSize) << name;
    EXPECT_EQ(b.textColor, a.textColor) << name;
    // Both sides must agree on having a box before the fields are read: with a box in a alone, the
    // lines below would dereference an empty optional. A failed ASSERT leaves just this helper,
    // and the caller goes on to the children.
    ASSERT_EQ(b.captionBox.has_value(), a.captionBox.has_value()) << name;
    if (a.captionBox) {
        EXPECT_EQ(b.captionBox->left, a.captionBox->left) << name;
        EXPECT_EQ(b.captionBox->top, a.captionBox->top) << name;
        EXPECT_EQ(b.captionBox->width, a.captionBox->width) << name;
        EXPECT_EQ(b.captionBox->height, a.captionBox->height) << name;
    }
}

// Compares two readings of one symbol, again with a as the expected one. Placements are matched by
// position, so the same children in another order count as a difference.
void expectSameSymbol(const engine::Symbol& a, const engine::Symbol& b) {
    const std::string& name = a.name;
    EXPECT_EQ(b.file, a.file) << name;
    EXPECT_EQ(b.frames, a.frames) << name;
    EXPECT_EQ(b.labels, a.labels) << name;
    EXPECT_EQ(b.autoplay, a.autoplay) << name;
    EXPECT_EQ(b.note, a.note) << name;
    expectSameLook(a.look, b.look, name);
    // The loop below indexes both lists with the one counter, so a shorter b would be read past
    // its end without this stop.
    ASSERT_EQ(b.children.size(), a.children.size()) << name;
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        const engine::Placement &p = a.children[i], &q = b.children[i];
        // Labels a failure with the symbol and the placement: child k of symbol Two is reported as
        // Two.k.
        const std::string at = name + "." + p.name;
        EXPECT_EQ(q.name, p.name) << at;
        EXPECT_EQ(q.symbol, p.symbol) << at;
        EXPECT_EQ(q.firstFrame, p.firstFrame) << at;
        EXPECT_EQ(q.lastFrame, p.lastFrame) << at;
        EXPECT_EQ(q.x, p.x) << at;
        EXPECT_EQ(q.y, p.y) << at;
        EXPECT_EQ(q.width, p.width) << at;
        EXPECT_EQ(q.height, p.height) << at;
        EXPECT_EQ(q.scaleX, p.scaleX) << at;
        EXPECT_EQ(q.scaleY, p.scaleY) << at;
        EXPECT_EQ(q.rotation, p.rotation) << at;
        EXPECT_EQ(q.alpha, p.alpha) << at;
        EXPECT_EQ(q.visible, p.visible) << at;
        EXPECT_EQ(q.mouseEnabled, p.mouseEnabled) << at;
        EXPECT_EQ(q.startFrame, p.startFrame) << at;
        EXPECT_EQ(q.note, p.note) << at;
    }
}

// Builds one library in a single pass and another in the window's steps, then compares them symbol
// by symbol. The single pass is the reference.
TEST(SceneFiles, TheGamesSceneDataReadAsTheWindowReadsItIsTheSameAsReadAtOnce) {
    std::vector<std::string> errors;
    const std::vector<std::string> files = engine::sceneFilesIn(PLUMBROOK_SCENE_DIR, errors);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list here.
    ASSERT_TRUE(errors.empty()) << errors.front();
    engine::SceneLibrary atOnce, inSteps;
    ASSERT_TRUE(app::loadSceneFiles(files, atOnce, errors)) << errors.front();
    const SceneFiles split = splitSceneFiles(files, true);
    // These two guard the test itself: without a level held back, the comparison below would pass
    // without reading anything on demand.
    ASSERT_EQ(split.first.size(), 1u);
    ASSERT_FALSE(split.levels.empty());
    ASSERT_TRUE(app::loadSceneFiles(split.first, inSteps, errors)) << errors.front();
    ASSERT_TRUE(app::loadSceneFiles(split.rest, inSteps, errors)) << errors.front();
    app::LevelScenes levels(split.levels, inSteps, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The runtime works on the library being filled and is told where to get the levels before the
    // first symbol is asked for. Locals are destroyed in reverse order, so the runtime goes before
    // the source and the library it refers to.
    engine::Runtime runtime(inSteps);
    runtime.setSceneSource(&levels);
    // Asks the library and not the runtime, since asking the runtime for a level's symbol is what
    // has its file read.
    EXPECT_EQ(inSteps.find("Level01"), nullptr) << "no level is read before it is needed";

    EXPECT_EQ(inSteps.stage().width, atOnce.stage().width);
    EXPECT_EQ(inSteps.stage().height, atOnce.stage().height);
    EXPECT_EQ(inSteps.stage().frameRate, atOnce.stage().frameRate);
    EXPECT_EQ(inSteps.stage().color, atOnce.stage().color);
    // From the last file to the first, so that a level's file is needed before those it places from.
    for (auto it = atOnce.symbols().rbegin(); it != atOnce.symbols().rend(); ++it) {
        // The lookup goes through the runtime so that a symbol still unread is fetched from its
        // level's file.
        const engine::Symbol* other = runtime.findSymbol(it->first);
        // Stops before the null pointer would be dereferenced in the comparison.
        ASSERT_NE(other, nullptr) << it->first;
        expectSameSymbol(it->second, *other);
    }
    EXPECT_TRUE(runtime.diagnostics().errors().empty()) << runtime.diagnostics().errors().front();
}

// Small scene folders with one fault each: the check at the start reports what reading all at once
// reports.
TEST(SceneFiles, TheLevelsCheckFindsWhatReadingAtOnceFinds) {
    // The three texts are sound by themselves and have known frame counts: Knob has 2 and One has
    // 3. A start of 3 is therefore the last good one for One and already too far for Knob, and 4
    // is too far for One.
    const std::string shell = R"({"stage": {"width": 400, "height": 300}, "symbols": {"Shell": {}}})";
    const std::string widgets = R"({"symbols": {"Knob": {"frames": 2}}})";
    const std::string level1 = R"({"symbols": {"One": {"frames": 3}, "OnePart": {}}})";
    // Makes a level file whose symbol Two holds the given placements. Text in symbols goes
    // directly before Two, so it has to end with its own comma or be empty.
    auto placing = [](const std::string& symbols, const std::string& placements) {
        return R"({"symbols": {)" + symbols + R"("Two": {"children": [)" + placements + "]}}}";
    };
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;  // besides shell.json and widgets.json
    };
    const std::vector<Case> cases = {
        {"no fault, a level placing from another",
         {{"level1.json", level1}, {"level2.json", placing("", R"({"name": "o", "symbol": "One", "start": 3},
                                                                                 {"name": "k", "symbol": "Knob"})")}}},
        {"a symbol two levels define",
         {{"level1.json", level1}, {"level2.json", placing(R"("One": {},)", "")}}},
        {"a level's symbol the shell defines", {{"level1.json", R"({"symbols": {"Shell": {}}})"}}},
        {"an unknown symbol",
         {{"level1.json", level1}, {"level2.json", placing("", R"({"name": "x", "symbol": "Nope"})")}}},
        {"a start frame beyond another level's symbol",
         {{"level1.json", level1},
          {"level2.json", placing("", R"({"name": "o", "symbol": "One", "start": 4})")}}},
        {"a start frame beyond a widget's",
         {{"level1.json", placing("", R"({"name": "k", "symbol": "Knob", "start": 3})")}}},
        {"a level placing itself",
         {{"level1.json", R"({"symbols": {"L": {"children": [{"name": "x", "symbol": "L"}]}}})"}}},
        {"not JSON", {{"level1.json", level1}, {"level2.json", "{"}}},
        {"a bad field", {{"level1.json", R"({"symbols": {"One": {"frames": 0}}})"}}},
    };
    // The cases share one folder, which is emptied before each of them. Otherwise the level2.json
    // of one case would still be there for a later case that writes only level1.json.
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "level_scenes";
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::map<std::string, std::string> all = c.files;
        all["shell.json"] = shell;
        all["widgets.json"] = widgets;
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before the folder is listed.
        for (const auto& [name, text] : all) std::ofstream(dir / name) << text;

        std::vector<std::string> atOnce, checked;
        const std::vector<std::string> files = engine::sceneFilesIn(dir.string(), atOnce);
        engine::SceneLibrary whole, resident;
        // The result is ignored because a faulty case is meant to fail here; what counts is the
        // list of errors it leaves.
        app::loadSceneFiles(files, whole, atOnce);
        const SceneFiles split = splitSceneFiles(files, true);
        // The shell and the widgets have to load without a fault, so that what ends up in checked
        // comes from the check of the levels.
        ASSERT_TRUE(app::loadSceneFiles(split.first, resident, checked)) << c.what;
        ASSERT_TRUE(app::loadSceneFiles(split.rest, resident, checked)) << c.what;
        // Constructing the object runs the check and adds its findings to checked. No symbol is
        // asked for afterwards.
        app::LevelScenes levels(split.levels, resident, checked);
        // The two ways may meet the faults in a different order, so the order is taken out. A
        // message reported twice on one side only still makes the lists differ.
        std::sort(atOnce.begin(), atOnce.end());
        std::sort(checked.begin(), checked.end());
        EXPECT_EQ(checked, atOnce) << c.what;
        // The case's name also sets the expectation: one starting with "no fault" must give no
        // errors, any other at least one. Without this, two empty lists would pass for a fault
        // that neither way found.
        EXPECT_EQ(atOnce.empty(), std::string(c.what).starts_with("no fault")) << c.what;
    }
    std::filesystem::remove_all(dir);
}

// Reading a level's file after those it places from has no order for two files that place from each
// other, which reading at once would take: the check refuses them.
TEST(SceneFiles, TwoLevelsPlacingFromEachOtherAreRefused) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "level_loop";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The symbols themselves nest without a loop, A holding B and B holding C. Only the files form
    // one: level1.json needs B from level2.json, which needs C from level1.json.
    std::ofstream(dir / "level1.json")
        << R"({"symbols": {"A": {"children": [{"name": "b", "symbol": "B"}]}, "C": {}}})";
    std::ofstream(dir / "level2.json")
        << R"({"symbols": {"B": {"children": [{"name": "c", "symbol": "C"}]}}})";
    // An empty library is enough, as the two files place only each other's symbols.
    engine::SceneLibrary resident;
    std::vector<std::string> errors;
    app::LevelScenes levels({(dir / "level1.json").string(), (dir / "level2.json").string()}, resident,
                            errors);
    // Each file in the loop gets its own error, in the order the files were given. The count is
    // asserted first because errors[0] is read next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("level1.json: places symbols of files that place symbols of it"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
