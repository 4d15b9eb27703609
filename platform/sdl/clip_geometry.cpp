/*
 * Computes where a clip's shape falls in output pixels. clipToOutput builds the transform, outline
 * runs a shape's points through it, and pixelScale reduces it to one number for sizes. The
 * functions hold no state.
 */
#include "platform/sdl/clip_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

namespace {

constexpr int kEllipsePoints = 64;

}  // namespace

engine::Transform clipToOutput(const engine::Clip& clip, const StageView& view) {
    return clip.stageTransform().then(view.stageToOutput());
}

std::vector<engine::Point> outline(engine::Shape shape, const engine::Rect& r, const engine::Transform& t) {
    std::vector<engine::Point> points;
    if (shape == engine::Shape::Ellipse) {
        const engine::Point c = r.centre();
        points.reserve(kEllipsePoints);
        for (int i = 0; i < kEllipsePoints; ++i) {
            const double angle = 2 * std::numbers::pi * i / kEllipsePoints;
            // Point 0 is the ellipse's right end and point 16, a quarter turn on, has the largest
            // y before mapping. The first point is not repeated at the end.
            points.push_back(
                t.apply({c.x + r.width / 2 * std::cos(angle), c.y + r.height / 2 * std::sin(angle)}));
        }
        return points;
    }
    points = {t.apply({r.left, r.top}), t.apply({r.right(), r.top}), t.apply({r.right(), r.bottom()}),
              t.apply({r.left, r.bottom()})};
    return points;
}

// Each side moves, so the size changes by twice the amount: width 10 with dx -1 becomes 8. Nothing
// stops a large negative amount from giving a negative size.
engine::Rect grown(const engine::Rect& r, double dx, double dy) {
    return {r.left - dx, r.top - dy, r.width + 2 * dx, r.height + 2 * dy};
}

// The determinant is the area factor: axes scaled by 2 and 8 give 16, hence 4. The absolute value
// keeps a mirrored clip's scale real; a flattened one gives 0.
double pixelScale(const engine::Transform& t) { return std::sqrt(std::abs(t.a * t.d - t.b * t.c)); }

}  // namespace platform::sdl
