/*
 * Checks how scene text becomes symbols, and how a running runtime takes in more of it. Text goes
 * through parseSceneFile and then SceneLibrary::validate, which add to one list of errors where
 * the tests look for the file, the symbol and the field. Sound scenes go on to layout, which fills
 * in the positions the text left out, clear of siblings and captions. The last tests put a Runtime
 * over a loaded library and add files through addScene or from a FakeSource; a file is added whole
 * or not at all.
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine {
namespace {

// Validation runs even after a failed parse and appends to the parse's own errors, so callers see
// faults of form and faults between symbols, such as an unknown name, in one result.
LoadResult loadText(const std::string& text, SceneLibrary& lib) {
    LoadResult r = parseSceneFile("bad.json", text, lib);
    lib.validate(r.errors);
    return r;
}

// The large whole numbers are chosen to look right once cut to 32 bits: 4294967304 is 2^32 + 8 and
// would become 8 frames, 4294967299 would become frame 3 of 8 and 4294967297 frame 1. The range
// has to be checked before the value is narrowed. 1e400 does not even fit a double, so the JSON
// reader refuses it and the error names no symbol.
TEST(SceneLoader, BadInputNamesTheFileTheSymbolAndTheField) {
    struct Case {
        const char* json;
        // Only part of a message, so the rest of its wording may change. It has to keep the path
        // down to the field, which is what tells an author where to look.
        const char* mentions;
    } cases[] = {
        {"{ not json", "bad.json: not valid JSON"},
        {R"({"symbols": {"A": {"frames": "two"}}})", "symbol 'A': frames: expected a number"},
        {R"({"symbols": {"A": {"labels": {"x": 3}}}})", "symbol 'A': label 'x' is on frame 3 of 1"},
        {R"({"symbols": {"A": {"children": [{"name": "k", "symbol": "Nope"}]}}})",
         "symbol 'A': children[0] 'k': unknown symbol 'Nope'"},
        {R"({"symbols": {"A": {"frames": 2, "children": [{"name": "k", "symbol": "A", "frames": [1, 5]}]}}})",
         "frames [1, 5] outside 1..2"},
        {R"({"symbols": {"A": {"look": {"color": "red"}}}})", "look: color: expected a colour"},
        {R"({"symbols": {"A": {"colour": 1}}})", "symbol 'A': colour: unknown field"},
        {R"({"symbols": {"A": {"children": [{"symbol": "A"}]}}})", "children[0]: name: missing"},
        {R"({"stage": {"frameRate": 0}})", "stage: frameRate"},
        {R"({"symbols": {"A": {"look": {"captionBox": [0, 0, 10]}}}})",
         "look: captionBox: expected [x, y, width"},
        {R"({"symbols": {"A": {"look": {"captionBox": [0, 0, 10, 0]}}}})",
         "captionBox: expected [x, y, width"},
        {R"({"symbols": {"A": {"look": {"textColor": "white"}}}})", "look: textColor: expected a colour"},
        // Numbers no field can mean: too large for a double, for an int, or for a 2D stage.
        {R"({"symbols": {"A": {"look": {"width": 1e400}}}})", "bad.json: not valid JSON"},
        {R"({"symbols": {"A": {"frames": 4294967304}}})", "symbol 'A': frames: a whole number outside"},
        {R"({"symbols": {"A": {"frames": 8, "labels": {"x": 4294967299}}}})", "labels.x: expected a frame"},
        {R"({"symbols": {"A": {"frames": 2, "children": [{"name": "k", "symbol": "B", "frames": 4294967297}]},
                         "B": {}}})",
         "children[0]: frames: expected a frame number"},
        {R"({"symbols": {"A": {"children": [{"name": "k", "symbol": "B", "y": 1e18}]}, "B": {}}})",
         "children[0]: y: a number outside"},
        {R"({"symbols": {"A": {"look": {"width": -1e300}}}})", "look: width: a number outside"},
        // Text sizes no text can have.
        {R"({"symbols": {"A": {"look": {"fontSize": 0}}}})",
         "bad.json: symbol 'A': look: fontSize: must be from 1 to 200"},
        {R"({"symbols": {"A": {"look": {"fontSize": -12}}}})", "symbol 'A': look: fontSize: must be from 1"},
        {R"({"symbols": {"A": {"look": {"fontSize": 1e-300}}}})", "symbol 'A': look: fontSize: must be"},
        {R"({"symbols": {"A": {"look": {"fontSize": 300}}}})", "symbol 'A': look: fontSize: must be"},
    };
    for (const Case& c : cases) {
        // Most cases define a symbol "A", so sharing one library would add errors about double
        // definitions.
        SceneLibrary lib;
        LoadResult r = loadText(c.json, lib);
        // Stops the test here if the bad input was accepted; the message below calls front(),
        // which needs at least one error.
        ASSERT_FALSE(r.ok()) << c.json;
        bool found = false;
        for (const auto& e : r.errors) found = found || e.find(c.mentions) != std::string::npos;
        EXPECT_TRUE(found) << "expected \"" << c.mentions << "\" in: " << r.errors.front();
    }
}

// The range of font sizes includes both its ends, 1 and 200. Together with the refusals of 0 and
// 300 above, this pins the limits from both sides.
TEST(SceneLoader, TextSizesAtTheEndsOfTheirRangeAreKept) {
    for (const double size : {1.0, 200.0}) {
        SceneLibrary lib;
        // std::to_string writes "1.000000" and "200.000000", which read back as exactly the same
        // doubles, so the size can be compared with == and no tolerance.
        const std::string json =
            R"({"symbols": {"A": {"look": {"fontSize": )" + std::to_string(size) + "}}}}";
        LoadResult r = loadText(json, lib);
        ASSERT_TRUE(r.ok()) << r.errors.front();
        EXPECT_EQ(lib.find("A")->look.fontSize, size);
    }
}

// The error is filed under the file being read and also names the one that had the symbol first.
// Exactly one error is expected: the clash must not bring follow-up errors with it.
TEST(SceneLoader, ASymbolDefinedTwiceAcrossFilesIsAnError) {
    SceneLibrary lib;
    EXPECT_TRUE(parseSceneFile("one.json", R"({"symbols": {"A": {}}})", lib).ok());
    LoadResult r = parseSceneFile("two.json", R"({"symbols": {"A": {}}})", lib);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("two.json: symbol 'A' is already defined in one.json"), std::string::npos);
}

// "fixed" takes x 10 to 110 of a view 400 wide, which leaves 290 to its right. The three boxes of
// 100 that follow cannot all stand beside it, so the layout has to use the height as well.
TEST(SceneLoader, PlacementsWithoutPositionAreLaidOutClearOfSiblingsSharingAFrame) {
    SceneLibrary lib;
    LoadResult r = loadText(R"({"symbols": {
        "View": {"frames": 2, "look": {"width": 400, "height": 300}, "children": [
            {"name": "fixed", "symbol": "B", "x": 10, "y": 10},
            {"name": "a", "symbol": "B"}, {"name": "b", "symbol": "B"}, {"name": "c", "symbol": "B"},
            {"name": "other", "symbol": "B", "frames": 2}]},
        "B": {"look": {"width": 100, "height": 60}}}})",
                            lib);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    lib.layout();
    const Symbol* view = lib.find("View");
    // Holds the boxes accepted so far. Each new one is compared with those before it, which covers
    // every pair once without comparing a box with itself.
    std::vector<Rect> onFrameOne;
    for (const Placement& p : view->children) {
        // x and y are optional until the layout has run. This must hold before they are
        // dereferenced below, both for the given position of "fixed" and for the computed ones.
        ASSERT_TRUE(p.x && p.y) << p.name;
        // 100 by 60 is the size of "B" in the scene above; the two have to be changed together.
        Rect rect{*p.x, *p.y, 100, 60};
        EXPECT_GE(rect.left, 0);
        EXPECT_LE(rect.right(), 400) << p.name;
        if (p.spans(1)) {
            for (const Rect& o : onFrameOne) EXPECT_FALSE(rect.intersects(o)) << p.name;
            onFrameOne.push_back(rect);
        }
    }
    // Indexes follow the order in the scene text: 4 is "other", 1 is "a".
    EXPECT_LT(*view->children[4].x, *view->children[1].x)
        << "a child alone on its frame may use the space taken on others";
}

// A holder shows its caption in a band along its top (one line of its font and some room), or in the box
// its look gives; either way the layout keeps what it places out of there.
TEST(SceneLoader, TheLayoutKeepsChildrenOutOfWhereTheCaptionGoes) {
    // The second look has a caption on frame 2 only, in two lines of size 20, and still gets a
    // band of 58 that holds for the whole clip. A box given by the look replaces the band, here
    // the bottom 50 of 300. An empty caption counts as none and reserves nothing.
    struct Case {
        const char* look;
        Rect caption;
    } cases[] = {
        {R"("caption": "Chest")", {0, 0, 400, 28}},
        {R"("captions": {"2": "Chest\nopen"}, "fontSize": 20)", {0, 0, 400, 58}},
        {R"("caption": "Chest", "captionBox": [0, 250, 400, 50])", {0, 250, 400, 50}},
        {R"("caption": "")", {}},
    };
    for (const Case& c : cases) {
        SceneLibrary lib;
        // Two children of 190 take 380 of the 400 wide, so they fit side by side, and 100 high
        // fits beside each reserved area. Any overlap with a caption is then the layout's doing
        // and not a lack of room.
        LoadResult r = loadText(
            std::string(R"({"symbols": {"Chest": {"frames": 2, "look": {"width": 400, "height": 300, )") +
                c.look + R"(}, "children": [{"name": "a", "symbol": "B"}, {"name": "b", "symbol": "B"}]},
                "B": {"look": {"width": 190, "height": 100}}}})",
            lib);
        ASSERT_TRUE(r.ok()) << r.errors.front();
        lib.layout();
        const Symbol& chest = *lib.find("Chest");
        // The flag says whether the clip holds children. With true the caption gets its band or
        // box; with false, as for the leaf below, it gets the whole area. Without a caption the
        // area is not asked for and stays empty, as the last case expects.
        const Rect area = chest.look.hasCaption() ? chest.look.captionArea({0, 0, 400, 300}, true) : Rect{};
        EXPECT_EQ(area, c.caption) << c.look;
        for (const Placement& p : chest.children)
            EXPECT_FALSE(placedRect(p, lib.find("B"), *p.x, *p.y).intersects(c.caption))
                << c.look << ": " << p.name;
    }
    Look leaf;
    leaf.caption = "Note";
    EXPECT_EQ(leaf.captionArea({0, 0, 50, 40}, false), (Rect{0, 0, 50, 40}))
        << "a clip holding nothing centres it";
}

// The short form doubles each digit: #123 is 11, 22, 33, hence 0x112233. A look without a text
// colour leaves the optional empty instead of filling in a default, so the two cases stay apart
// for whoever draws it.
TEST(SceneLoader, ATextColourIsKeptOnlyWhenTheSceneGivesOne) {
    SceneLibrary lib;
    ASSERT_TRUE(
        loadText(R"({"symbols": {"A": {"look": {"textColor": "#123"}}, "B": {"look": {}}}})", lib).ok());
    EXPECT_EQ(lib.find("A")->look.textColor, std::optional<std::uint32_t>(0x112233));
    EXPECT_FALSE(lib.find("B")->look.textColor) << "the renderer picks what reads best";
}

// Trees the runtime could never build: a symbol inside itself, nesting past the limit, a tree of more
// clips than the limit. Each is one clear error at load time, found without running out of stack.
TEST(SceneLoader, SymbolsThatCannotBeBuiltAreRefused) {
    // Writes symbols S0 to S(length-1), each placing the next one fanOut times. With 31 symbols
    // and two placements each, the last level alone has 2^30 clips and the tree over two billion.
    // The text stays tiny, so the check has to work out counts per symbol; walking the tree clip
    // by clip would not end in useful time.
    auto chain = [](int length, int fanOut) {
        std::string text = R"({"symbols": {)";
        for (int i = 0; i < length; ++i) {
            text += "\"S" + std::to_string(i) + "\": {\"children\": [";
            // The second condition leaves the last symbol without children. Otherwise it would
            // name a symbol that does not exist, and the load would fail for that reason instead.
            for (int k = 0; k < fanOut && i + 1 < length; ++k)
                text += std::string(k ? "," : "") + R"({"name": "c)" + std::to_string(k) +
                        R"(", "symbol": "S)" + std::to_string(i + 1) + R"(", "x": 0, "y": 0})";
            text += "]}";
            text += i + 1 < length ? "," : "";
        }
        return text + "}}";
    };
    const struct {
        const char* what;
        std::string json;
        const char* mentions;
    } cases[] = {
        {"itself", R"({"symbols": {"A": {"children": [{"name": "k", "symbol": "A"}]}}})",
         "cannot contain itself"},
        {"through another", R"({"symbols": {"A": {"children": [{"name": "k", "symbol": "B"}]},
                                "B": {"children": [{"name": "j", "symbol": "A"}]}}})",
         "cannot contain itself"},
        {"20,000 deep", chain(20000, 1), "nests clips more than 64 deep"},
        {"2^30 clips", chain(31, 2), "would create more than 200000 clips"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneLibrary lib;
        LoadResult r = loadText(c.json, lib);
        ASSERT_FALSE(r.ok());
        // One mistake must not be repeated for every symbol it touches: in the chain of 20000
        // nearly all of them nest too deep. Two are allowed because a loop through A and B can be
        // seen from either.
        EXPECT_LE(r.errors.size(), 2u) << r.errors.front();
        EXPECT_NE(r.errors.front().find(c.mentions), std::string::npos) << r.errors.front();
    }
    // A chain of 64 symbols sits right on the limit, which shows that the check refuses more than
    // 64 and not 64 itself.
    SceneLibrary fine;
    EXPECT_TRUE(loadText(chain(64, 1), fine).ok()) << "64 deep is allowed";
}

}  // namespace
}  // namespace engine

#include "engine/runtime.h"

namespace engine {
namespace {

// Files handed out once each, from memory.
class FakeSource final : public SceneSource {
  public:
    // Takes the files by value and moves them in, so the source owns its texts and the caller's
    // map may be a temporary.
    explicit FakeSource(std::map<std::string, std::string> files) : files_(std::move(files)) {}
    // Records the file as handed out before returning it, so pendingFileOf passes over it from
    // then on and no file is given twice. A symbol in no remaining file gives nullopt.
    std::optional<File> fileFor(const std::string& symbol, std::vector<std::string>&) override {
        const std::string* file = pendingFileOf(symbol);
        if (!file) return std::nullopt;
        handedOut.push_back(*file);
        return File{*file, files_.at(*file)};
    }
    // Finds a definition by text: the quoted name followed directly by a colon. A placement such
    // as "symbol": "Seven" has a comma after the name and does not match, so Seven is found in
    // seven.json and not in eight.json. It changes nothing, so a caller can ask who holds a name
    // without using the file up. The pointer refers to a key of files_, which stays put because
    // the map is not changed after construction.
    const std::string* pendingFileOf(const std::string& symbol) const override {
        for (const auto& [file, text] : files_)
            if (text.find("\"" + symbol + "\":") != std::string::npos &&
                std::find(handedOut.begin(), handedOut.end(), file) == handedOut.end())
                return &file;
        return nullptr;
    }
    // File names in the order they were given out; the tests read it to see what was loaded and
    // when.
    std::vector<std::string> handedOut;

  private:
    std::map<std::string, std::string> files_;
};

// Follows a source through its life: untouched at first, read on demand by create, asked about
// names by addScene, and last giving a faulty file that is refused.
TEST(SceneAddedAtRunTime, FromTheSourceAtTheFirstMissAfterTheFilesItPlacesFrom) {
    SceneLibrary lib;
    ASSERT_TRUE(parseSceneFile("base.json", R"({"symbols": {"Base": {}}})", lib).ok());
    // Declared before the runtime, which is given its address, so it is destroyed after the
    // runtime. The order in this map is by name and does not decide the loading order; the
    // requests do.
    FakeSource source({
        {"seven.json", R"({"symbols": {"Seven": {"frames": 2, "look": {"width": 30, "height": 20}}}})"},
        {"eight.json",
         R"({"symbols": {"Eight": {"children": [{"name": "s", "symbol": "Seven", "start": 2},
                                                {"name": "b", "symbol": "Base"}]}}})"},
        {"broken.json", R"({"symbols": {"Broken": {"children": [{"name": "x", "symbol": "Nope"}]}}})"},
    });
    Runtime runtime(lib);
    std::vector<std::string> reported;
    runtime.diagnostics().setSink([&](const std::string& m) { reported.push_back(m); });
    runtime.setSceneSource(&source);
    EXPECT_TRUE(source.handedOut.empty()) << "nothing is read before it is needed";

    // Creating Eight misses and fetches eight.json, whose placement of Seven then fetches
    // seven.json. Base is already in the library, so the source is not asked for a file for it,
    // and broken.json stays unread.
    auto eight = runtime.create("Eight");
    EXPECT_EQ(source.handedOut, (std::vector<std::string>{"eight.json", "seven.json"}));
    ASSERT_NE(eight->child("s"), nullptr);
    EXPECT_EQ(eight->child("s")->currentFrame(), 2);
    EXPECT_NE(runtime.findSymbol("Seven"), nullptr);
    EXPECT_TRUE(reported.empty());

    // The file defining Broken has not been read yet, but the source can name it. Accepting the
    // package here would make the meaning of Broken depend on which of the two happened to load
    // first.
    LoadResult clash = runtime.addScene("pkg.json", R"({"symbols": {"Broken": {}}})");
    ASSERT_FALSE(clash.ok()) << "a package may not take a name the source still holds";
    EXPECT_NE(clash.errors[0].find("'Broken' is already defined in broken.json"), std::string::npos);

    // This lookup is what finally reads broken.json. It fails its checks because of Nope, so the
    // caller gets null and the reason goes to the diagnostics sink. A name that no file defines,
    // as in the last line, also gives null.
    EXPECT_EQ(runtime.findSymbol("Broken"), nullptr) << "a faulty file is not added";
    ASSERT_FALSE(reported.empty());
    EXPECT_NE(reported[0].find("unknown symbol 'Nope'"), std::string::npos);
    EXPECT_EQ(runtime.findSymbol("Nowhere"), nullptr);
}

TEST(SceneAddedAtRunTime, IsCheckedAgainstEverythingLoadedAndAllOrNothing) {
    SceneLibrary lib;
    ASSERT_TRUE(
        parseSceneFile("base.json", R"({"symbols": {"Base": {"look": {"width": 10, "height": 10}}}})", lib)
            .ok());
    Runtime runtime(lib);
    // An empty sink takes the messages, so they do not clutter the test output; what matters here
    // is read from the results.
    runtime.diagnostics().setSink([](const std::string&) {});

    // Fresh is sound and comes first in the text, but Base clashes. The new symbols therefore
    // cannot go into the live library one by one as they are read.
    LoadResult clash = runtime.addScene("pkg.json", R"({"symbols": {"Fresh": {}, "Base": {}}})");
    ASSERT_FALSE(clash.ok());
    EXPECT_NE(clash.errors[0].find("'Base' is already defined in base.json"), std::string::npos);
    EXPECT_EQ(runtime.findSymbol("Fresh"), nullptr) << "nothing of a failed file is added";

    // Level places Base from an earlier file and Part, which this same file defines only after it.
    // References are resolved against the loaded symbols and the whole new file together.
    const char* good =
        R"({"symbols": {"Level": {"children": [{"name": "b", "symbol": "Base"}, {"name": "c", "symbol": "Part"}]},
                                       "Part": {}}})";
    ASSERT_TRUE(runtime.addScene("pkg.json", good).ok());
    EXPECT_TRUE(runtime.addScene("pkg.json", good).ok()) << "the same file again is a no-op";
    // A file is recognised by name and contents together. Repeating both is accepted without a
    // clash with its own symbols, while a known name with other text is refused, even though this
    // text defines nothing.
    EXPECT_FALSE(runtime.addScene("pkg.json", R"({"symbols": {}})").ok()) << "but not with other contents";
    auto level = runtime.create("Level");
    EXPECT_NE(level->child("b"), nullptr);
    EXPECT_NE(level->child("c"), nullptr);
    // The refusals so far were handed back in their LoadResult and did not also land in the
    // diagnostics, so callers of addScene have to look at the result.
    EXPECT_TRUE(runtime.diagnostics().errors().empty());

    LoadResult cycle =
        runtime.addScene("loop.json", R"({"symbols": {"L": {"children": [{"name": "x", "symbol": "L"}]}}})");
    EXPECT_FALSE(cycle.ok()) << "a package's scene meets the same checks";
    EXPECT_EQ(runtime.findSymbol("L"), nullptr);

    LoadResult unknown = runtime.addScene(
        "more.json", R"({"symbols": {"M": {"children": [{"name": "x", "symbol": "Nope"}]}}})");
    EXPECT_FALSE(unknown.ok());
}

}  // namespace
}  // namespace engine
