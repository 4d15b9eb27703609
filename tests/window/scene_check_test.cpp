// What the scene check finds in the art's own data: text colours that do not read on their fill, and
// children where the caption goes.
#include "platform/art/scene_check.h"

#include <gtest/gtest.h>

namespace {

// Wraps the given symbols in a minimal scene file, runs it through parsing, validation and layout,
// and returns the findings. The name art.json and the stage colour #202028 are fixed here because
// the expected messages quote them.
std::vector<std::string> check(const std::string& symbols) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::parseSceneFile(
        "art.json", R"({"stage": {"color": "#202028"}, "symbols": {)" + symbols + "}}", library);
    // Validation adds to the parse result's own error list, so the message below can show a
    // problem from either step.
    library.validate(r.errors);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    // Layout has to come before the check, which looks at where children lie: some cases give a
    // child no position of its own.
    library.layout();
    return platform::art::checkSceneLooks(library);
}

// The cases vary where the fill behind the text comes from: the symbol's own look, the parent's
// look when the symbol draws no shape, or the stage when there is neither. In the first, white on
// #f0f0e0 gives (1 + 0.05) / (0.862 + 0.05), about 1.15. Only frames 1 and 2 of its three have
// captions, and they share one message.
TEST(SceneCheck, ATextColourThatDoesNotReadIsNamedWithFileSymbolAndFrames) {
    struct Case {
        const char* symbols;
        const char* reported;  // empty: nothing
    } cases[] = {
        {R"("Card": {"frames": 3, "look": {"color": "#f0f0e0", "width": 90, "height": 50, "textColor": "#ffffff",
                     "captions": {"1": "1 3 2 4", "2": "1 3 2 4"}}})",
         "art.json: symbol 'Card' frames 1-2: text colour #ffffff on #f0f0e0 (its own look) reads 1.15:1, "
         "below 4.50:1"},
        {R"("Paper": {"look": {"color": "#f0f0e0", "width": 90, "height": 50, "textColor": "#333333", "caption": "glue it"}})",
         ""},
        {R"("Paper": {"look": {"color": "#f0f0e0", "width": 90, "height": 50, "caption": "glue it"}})",
         ""},  // no colour given: the renderer picks one that reads
        {R"("Sheet": {"look": {"color": "#d8d0a0", "width": 300, "height": 200},
                      "children": [{"name": "hint", "symbol": "Hint", "x": 10, "y": 100}]},
            "Hint": {"look": {"shape": "none", "width": 90, "height": 30, "caption": "glue it", "textColor": "#e0e0d0"}})",
         "art.json: symbol 'Hint' frame 1: text colour #e0e0d0 on #d8d0a0 (the look of 'Sheet') reads"},
        {R"("Clock": {"look": {"shape": "none", "width": 90, "height": 30, "textField": true, "textColor": "#252530"}})",
         "art.json: symbol 'Clock' frame 1: text colour #252530 on #202028 (the stage) reads"},
    };
    for (const Case& c : cases) {
        const auto found = check(c.symbols);
        if (std::string(c.reported).empty()) {
            // The streamed text is evaluated only when the expectation fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(found.empty()) << c.symbols << "\n" << found.front();
            continue;
        }
        // This must be an ASSERT, because the next line indexes the first finding.
        ASSERT_EQ(found.size(), 1u) << c.symbols;
        // rfind from position 0 is a prefix test, so an expected text that stops at "reads" leaves
        // the exact ratio open.
        EXPECT_EQ(found[0].rfind(c.reported, 0), 0u) << found[0];
    }
}

// The caption band runs along the top of Prop: a child at y 10 is reported and one at y 40 is not,
// so the band's lower edge falls between them.
TEST(SceneCheck, AChildWhereTheCaptionGoesIsNamed) {
    struct Case {
        const char* children;
        const char* reported;
    } cases[] = {
        {R"({"name": "car", "symbol": "Thing", "x": 10, "y": 10})",
         "art.json: symbol 'Prop' frame 1: child 'car' lies where the caption goes"},
        {R"({"name": "car", "symbol": "Thing", "x": 10, "y": 40})", ""},
        {R"({"name": "car", "symbol": "Thing"})", ""},                        // laid out clear of the band
        {R"({"name": "blocker", "symbol": "Blocker", "x": 0, "y": 0})", ""},  // a cover over everything
        {R"({"name": "hit", "symbol": "HitArea", "x": 0, "y": 0, "mouse": false})", ""},  // draws nothing
    };
    for (const Case& c : cases) {
        // Every case defines all three child symbols, but Prop places just one. Blocker and
        // HitArea match Prop's 300x200, so at 0,0 they cover it whole, band included.
        const auto found =
            check(std::string(R"("Prop": {"look": {"color": "#506070", "width": 300, "height": 200,
                                                         "caption": "Toy car"}, "children": [)") +
                  c.children + R"(]},
            "Thing": {"look": {"color": "#c8a040", "width": 120, "height": 80}},
            "Blocker": {"look": {"color": "#000000", "width": 300, "height": 200}},
            "HitArea": {"look": {"shape": "none", "width": 300, "height": 200}})");
        if (std::string(c.reported).empty()) {
            EXPECT_TRUE(found.empty()) << c.children << "\n" << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.children;
        EXPECT_EQ(found[0].rfind(c.reported, 0), 0u) << found[0];
    }
}

// The car sits at 10,10, the position reported in the test above. The box puts the caption in the
// bottom 30 units, y 170 to 200, while the car, 80 high, ends at y 90.
TEST(SceneCheck, ACaptionBoxMovesTheCaptionClearOfWhatLiesOnTheTop) {
    const auto found =
        check(R"("Prop": {"look": {"color": "#506070", "width": 300, "height": 200, "caption": "Toy car",
                                                  "captionBox": [0, 170, 300, 30]},
                                          "children": [{"name": "car", "symbol": "Thing", "x": 10, "y": 10}]},
                                "Thing": {"look": {"color": "#c8a040", "width": 120, "height": 80}})");
    EXPECT_TRUE(found.empty()) << found.front();
}

}  // namespace
