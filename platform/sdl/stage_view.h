// How the stage sits in the window: stretched to fill it exactly from the top-left corner, in window
// points (where the mouse is reported) and in output pixels (where the renderer draws; more than the
// points on a high-density screen).
#pragma once

#include "engine/geometry.h"

namespace platform::sdl {

struct StageView {
    double stageWidth = 1;
    double stageHeight = 1;
    int windowWidth = 1;  // points
    int windowHeight = 1;
    int outputWidth = 1;  // pixels
    int outputHeight = 1;
    bool operator==(const StageView&) const = default;

    engine::Transform stageToOutput() const {
        return {outputWidth / stageWidth, 0, 0, outputHeight / stageHeight, 0, 0};
    }
    engine::Point windowToStage(double x, double y) const {
        return {x * stageWidth / windowWidth, y * stageHeight / windowHeight};
    }
    // Touches come as fractions of the window.
    engine::Point fractionToStage(double x, double y) const { return {x * stageWidth, y * stageHeight}; }
    // Output pixels per window point along x: 1 on an ordinary screen.
    double pixelsPerPoint() const { return static_cast<double>(outputWidth) / windowWidth; }
};

}  // namespace platform::sdl
