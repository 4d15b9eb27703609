// Press sequences: keys that must be pressed in one fixed order. A step counter holds how many presses
// of the order were accepted; the row says how keys are marked and whether a wrong press restarts.
#pragma once

#include "widgets/widget.h"

namespace widgets {

class PressSequence : public Widget {
  public:
    PressSequence(const engine::ClipInit& init, const WidgetContext& context);

  protected:
    // Runs on the press that completes the order, before the solve.
    virtual void completed() {}

  private:
    void press(int k);
    void clearMarks(bool frames);
    int counter_ = 0;
};

// `puzzleeglow` takes the room's item 2 out of the bar itself when its order is complete.
class GlowOrderSequence final : public PressSequence {
  public:
    using PressSequence::PressSequence;

  private:
    void completed() override;
};

}  // namespace widgets
