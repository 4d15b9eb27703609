// Where the placeholder art of a clip lands in the window's pixels: its transform from its own
// coordinates and the outline of its shape. Kept apart from drawing so it can be checked without a
// display.
#pragma once

#include <vector>

#include "engine/clip.h"
#include "engine/geometry.h"
#include "platform/sdl/stage_view.h"

namespace platform::sdl {

// From the clip's own coordinates to output pixels.
engine::Transform clipToOutput(const engine::Clip& clip, const StageView& view);

// The corners of a rectangle (clockwise from its top-left) or points around the ellipse inscribed in
// it, mapped through `t`: a convex polygon either way.
std::vector<engine::Point> outline(engine::Shape shape, const engine::Rect& rect, const engine::Transform& t);

engine::Rect grown(const engine::Rect& rect, double dx, double dy);

// How much one unit of the clip's own coordinates measures in output pixels (the geometric mean of
// the two axes, so a stretched stage still gives one sensible text size).
double pixelScale(const engine::Transform& t);

}  // namespace platform::sdl
