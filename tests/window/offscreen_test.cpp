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

// One clip of `symbol` from `scene` at (x, y) on the stage, drawn off-screen and read back as a picture.
struct Drawn {
    engine::SceneLibrary library;
    std::unique_ptr<engine::Runtime> runtime;  // kept, so the painting outlives nothing it was drawn from
    std::unique_ptr<platform::sdl::OffscreenStage> stage;
    window_test::Image image;
};

void draw(const char* scene, const std::string& symbol, double x, double y, Drawn& drawn) {
    engine::LoadResult r = engine::parseSceneFile("offscreen.json", scene, drawn.library);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    drawn.runtime = std::make_unique<engine::Runtime>(drawn.library);
    engine::Runtime& runtime = *drawn.runtime;
    runtime.turn([&] {
        auto clip = runtime.create(symbol, "clip");
        clip->setPosition(x, y);
        runtime.stage().addChild(std::move(clip));
    });
    std::string error;
    drawn.stage = platform::sdl::OffscreenStage::open(drawn.library.stage(), error);
    ASSERT_TRUE(drawn.stage) << error;
    drawn.stage->draw(runtime);
    const std::vector<std::uint8_t> png = drawn.stage->png(error);
    ASSERT_FALSE(png.empty()) << error;
    ASSERT_TRUE(window_test::decodePng(png, drawn.image, error)) << error;
}

TEST(OffscreenStage, DrawsTheStageIntoAPictureWithoutADisplay) {
    Drawn drawn;
    ASSERT_NO_FATAL_FAILURE(draw(kScene, "Box", 20, 30, drawn));
    const window_test::Image& image = drawn.image;
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
        return std::uint32_t{image.rgba[i]} << 16 | std::uint32_t{image.rgba[i + 1]} << 8 | image.rgba[i + 2];
    };
    EXPECT_EQ(at(5, 5), 0x000000u) << "the stage's colour";
    EXPECT_EQ(at(30, 80), 0xFF0000u) << "the box, flat: nothing presses it";

    // What the check measures is what the renderer lays: the caption's letters inside the box.
    const auto& items = drawn.stage->painting().items;
    ASSERT_EQ(items.size(), 2u);
    const auto& caption = std::get<platform::art::TextPaint>(items[1]);
    const engine::Rect ink = platform::art::inkOnStage(caption, drawn.stage->measure(caption));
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
    Drawn drawn;
    ASSERT_NO_FATAL_FAILURE(draw(kTile, "Tile", 130, 80, drawn));
    const window_test::Image& image = drawn.image;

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
