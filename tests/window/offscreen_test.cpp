// The stage drawn with no display at all, as the headless player's pictures are.
#include "platform/sdl/offscreen.h"

#include <gtest/gtest.h>

#include "tests/window/png_reader.h"

namespace {

constexpr const char* kScene = R"({
  "stage": { "width": 320, "height": 200, "frameRate": 24, "color": "#000000" },
  "symbols": {
    "Box": { "look": { "shape": "rect", "color": "#ff0000", "width": 100, "height": 60, "caption": "Box" } }
  }
})";

TEST(OffscreenStage, DrawsTheStageIntoAPictureWithoutADisplay) {
    engine::SceneLibrary library;
    engine::LoadResult r = engine::parseSceneFile("offscreen.json", kScene, library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    engine::Runtime runtime(library);
    runtime.turn([&] {
        auto box = runtime.create("Box", "box");
        box->setPosition(20, 30);
        runtime.stage().addChild(std::move(box));
    });

    std::string error;
    std::unique_ptr<platform::sdl::OffscreenStage> stage =
        platform::sdl::OffscreenStage::open(library.stage(), error);
    ASSERT_TRUE(stage) << error;
    stage->draw(runtime);
    const std::vector<std::uint8_t> png = stage->png(error);
    ASSERT_FALSE(png.empty()) << error;
    window_test::Image image;
    ASSERT_TRUE(window_test::decodePng(png, image, error)) << error;
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
        return std::uint32_t{image.rgba[i]} << 16 | std::uint32_t{image.rgba[i + 1]} << 8 | image.rgba[i + 2];
    };
    EXPECT_EQ(at(5, 5), 0x000000u) << "the stage's colour";
    EXPECT_EQ(at(30, 80), 0xFF0000u) << "the box, flat: nothing presses it";

    // What the check measures is what the renderer lays: the caption's letters inside the box.
    const auto& items = stage->painting().items;
    ASSERT_EQ(items.size(), 2u);
    const auto& caption = std::get<platform::art::TextPaint>(items[1]);
    const engine::Rect ink = platform::art::inkOnStage(caption, stage->measure(caption));
    EXPECT_GT(ink.width, 10);
    EXPECT_GT(ink.height, 5);
    EXPECT_GT(ink.left, 20);
    EXPECT_LT(ink.right(), 120);
}

// A text far larger than its box (a big font in a narrow box: a letter or two a line, a texture many
// times the stage's height) is drawn no larger than the box with a margin of its own size all round.
// Handed whole to SDL, such a texture overflowed its software renderer's sums.
TEST(OffscreenStage, ATextFarLargerThanItsBoxIsDrawnNearIt) {
    constexpr const char* kTile = R"json({
  "stage": { "width": 320, "height": 200, "frameRate": 24, "color": "#000000" },
  "symbols": {
    "Tile": { "look": { "shape": "rect", "color": "#000000", "width": 60, "height": 40,
                        "caption": "Level 18 (locked)", "fontSize": 200 } }
  }
})json";
    engine::SceneLibrary library;
    engine::LoadResult r = engine::parseSceneFile("offscreen.json", kTile, library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    engine::Runtime runtime(library);
    runtime.turn([&] {
        auto tile = runtime.create("Tile", "tile");
        tile->setPosition(130, 80);
        runtime.stage().addChild(std::move(tile));
    });
    std::string error;
    std::unique_ptr<platform::sdl::OffscreenStage> stage =
        platform::sdl::OffscreenStage::open(library.stage(), error);
    ASSERT_TRUE(stage) << error;
    stage->draw(runtime);
    const std::vector<std::uint8_t> png = stage->png(error);
    window_test::Image image;
    ASSERT_TRUE(window_test::decodePng(png, image, error)) << error;

    const engine::Rect near{70, 40, 180, 120};  // the box, grown by its own size all round
    int lit = 0, litFar = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
            if (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] == 0) continue;
            ++lit;
            if (!near.contains({x + 0.5, y + 0.5})) ++litFar;
        }
    EXPECT_GT(lit, 50) << "the text is still drawn";
    EXPECT_EQ(litFar, 0) << "pixels lit far from the text's box";
}

}  // namespace
