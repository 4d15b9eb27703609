// Where a clip's placeholder art lands in the window: through its ancestors' placement and the exact
// fit of the stage to the window.
#include "platform/sdl/clip_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime.h"

namespace {

using engine::Point;
using platform::sdl::StageView;

constexpr const char* kScene = R"({
  "stage": { "width": 800, "height": 400, "frameRate": 24 },
  "symbols": {
    "Holder": { "children": [ { "name": "box", "symbol": "Box", "frames": 1, "x": 10, "y": 0 } ] },
    "Box": { "look": { "shape": "rect", "width": 100, "height": 50, "origin": [-50, -25] } }
  }
})";

class ClipGeometry : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::LoadResult r = engine::parseSceneFile("geometry.json", kScene, library_);
        library_.validate(r.errors);
        ASSERT_TRUE(r.ok()) << r.errors.front();
        runtime_ = std::make_unique<engine::Runtime>(library_);
    }
    void TearDown() override { EXPECT_TRUE(runtime_->diagnostics().errors().empty()); }

    engine::Clip& add(const std::string& symbol, const std::string& name) {
        auto clip = runtime_->create(symbol, name);
        engine::Clip& raw = *clip;
        runtime_->turn([&] { runtime_->stage().addChild(std::move(clip)); });
        return raw;
    }

    engine::SceneLibrary library_;
    std::unique_ptr<engine::Runtime> runtime_;
};

void expectNear(const std::vector<Point>& got, const std::vector<Point>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "point " << i;
    }
}

TEST_F(ClipGeometry, AChildLandsThroughItsParentAndTheStretchedStage) {
    engine::Clip& holder = add("Holder", "holder");
    holder.setPosition(200, 100);
    holder.scaleX = holder.scaleY = 2;
    holder.rotation = 90;  // clockwise
    const engine::Clip& box = *holder.child("box");
    // The stage of 800 x 400 fills an output of 1600 x 400 pixels: twice as wide, as high.
    const StageView view{800, 400, 800, 400, 1600, 400};
    const engine::Transform t = platform::sdl::clipToOutput(box, view);

    // The box spans -40..60 by -25..25 in the holder, which turns it a quarter clockwise and doubles it.
    expectNear(platform::sdl::outline(engine::Shape::Rect, box.ownRect(), t),
               {{500, 20}, {500, 220}, {300, 220}, {300, 20}});
    const auto ellipse = platform::sdl::outline(engine::Shape::Ellipse, box.ownRect(), t);
    ASSERT_GT(ellipse.size(), 8u);
    expectNear({ellipse.front()}, {{400, 220}});  // the ellipse's right end in the box's own coordinates
    EXPECT_NEAR(platform::sdl::pixelScale(t), std::sqrt(8.0), 1e-9);
}

TEST(StageView, PointsAndTouchesMapOntoTheStage) {
    const StageView view{800, 400, 400, 100, 800, 200};
    EXPECT_EQ(view.windowToStage(100, 50), (Point{200, 200}));
    EXPECT_EQ(view.fractionToStage(0.25, 0.5), (Point{200, 200}));
    EXPECT_EQ(view.pixelsPerPoint(), 2);
}

}  // namespace
