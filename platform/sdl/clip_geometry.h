// Where the placeholder art of a clip lands in the window's pixels: its transform from its own
// coordinates, the outline of its shape, its opacity through its ancestors, and whether a player can
// press it. Kept apart from drawing so it can be checked without a display.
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

// The clip's own alpha within its parent's, each clamped to 0..1 as it is drawn.
double drawnAlpha(double parentAlpha, double alpha);

// A target of the player's presses: it takes part in hit testing and something reacts when it is pressed,
// clicked or released, or it shows the hand cursor.
bool pressable(const engine::Clip& clip);

// What the clip shows as its caption: the scene data's caption for its frame, or the instance name of
// a pressable clip that has none, so every thing a player can press is labelled.
std::string shownCaption(const engine::Clip& clip);

}  // namespace platform::sdl
