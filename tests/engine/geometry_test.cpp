/*
 * Checks how positions pass between a clip's own coordinates and the stage, on a small scene with
 * a rotated arm. The tests read points, bounds and the pointer through that arm, and the last one
 * checks the transform alone.
 */
#include "fixture.h"

namespace engine::test {
namespace {

// The arm starts at (200, 100) and its hand lies 100 along it, so the quarter turn puts the hand
// at (200, 200). The boxes are centred on their positions by the origin of -10.
const char* kScene = R"({
  "symbols": {
    "World": { "look": {"width": 1000, "height": 600},
      "children": [
        {"name": "arm", "symbol": "Arm", "x": 200, "y": 100, "rotation": 90},
        {"name": "hidden", "symbol": "Box", "x": 205, "y": 100, "visible": false},
        {"name": "far", "symbol": "Box", "x": 800, "y": 500}
      ]},
    "Arm": { "look": {"width": 100, "height": 10},
      "children": [ {"name": "hand", "symbol": "Box", "x": 100, "y": 0} ] },
    "Box": { "look": {"width": 20, "height": 20, "origin": [-10, -10]} }
  }
})";

class GeometryTest : public RuntimeTest {
  protected:
    void SetUp() override {
        load(kScene);
        world = &addToStage("World");
    }
    Clip* world = nullptr;
};

TEST_F(GeometryTest, PointsConvertBothWaysWithRotationClockwise) {
    Clip* hand = world->find("arm.hand");
    Point g = hand->localToGlobal({0, 0});
    // Rotated 90 degrees clockwise with y down: the arm's +x points down the stage.
    EXPECT_NEAR(g.x, 200, 1e-9);
    EXPECT_NEAR(g.y, 200, 1e-9);
    Point back = hand->globalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(GeometryTest, BoundsOverlapCountsHiddenClips) {
    Clip* arm = world->child("arm");
    Clip* hidden = world->child("hidden");
    EXPECT_TRUE(arm->hitTestObject(*hidden)) << "a hidden clip still takes part";
    EXPECT_FALSE(arm->hitTestObject(*world->child("far")));
    // The bounds take in the hand, whose box reaches 10 beyond (200, 200): left is 190 and bottom
    // 210, where the arm alone would end at 200.
    Rect b = arm->stageBounds();
    EXPECT_NEAR(b.left, 190, 1e-9);
    EXPECT_NEAR(b.bottom(), 210, 1e-9);
}

TEST_F(GeometryTest, MouseIsThePointerInTheClipsCoordinates) {
    // The pointer is 50 below the arm's start, which is 50 along its turned x axis.
    runtime->pointerMove({200, 150});
    Point m = world->child("arm")->mouse();
    EXPECT_NEAR(m.x, 50, 1e-9);
    EXPECT_NEAR(m.y, 0, 1e-9);
}

TEST(Transform, RectMappingAndInverse) {
    Transform t = Transform::of(10, 20, 2, 3, 0);
    // Scales of 2 and 3 make the 5 by 5 square 10 by 15, moved to (10, 20).
    EXPECT_EQ(t.map({0, 0, 5, 5}), (Rect{10, 20, 10, 15}));
    Point p = t.inverse().apply(t.apply({3, 4}));
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, 4, 1e-12);
}

}  // namespace
}  // namespace engine::test
