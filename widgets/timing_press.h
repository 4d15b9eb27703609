// Timing presses: a press counts only while an animation that keeps running shows a frame inside a given
// window. Three members, three rules: five timed presses of one button (`puzzlemovedog`), three rings
// stopped one after another (`puzzleeround`), and pairs of bands picked on eight cycling tiles (`puzzleb5`).
#pragma once

#include <array>
#include <optional>

#include "widgets/widget.h"

namespace widgets {

// `puzzlemovedog`: one button, the running animation `a1` and the progress clip `s1`.
class StepWindowPress final : public Widget {
  public:
    StepWindowPress(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void press();
};

// `puzzleeround`: the button `g1` stops the rings `s3`, `s2`, `s1` in that order, each inside its window.
class RingStopPress final : public Widget {
  public:
    RingStopPress(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void press();
    std::array<bool, 3> stopped_{};
};

// `puzzleb5`: tiles `s1`..`s8` whose band clips `sK.s` cycle through four bands of twenty frames; a pair
// counts when the bands seen at a first and a second pick form one of four ordered pairs.
class BandPairPress final : public Widget {
  public:
    BandPairPress(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void press(int k);
    int band(int tile) const;
    void freeze(int tile);
    void playOn(int tile);
    std::optional<int> pick_;
    std::array<bool, 4> counted_{};
};

}  // namespace widgets
