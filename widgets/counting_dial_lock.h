// Counting dial locks: a tap turns one dial, then a run counter that carries over from tap to tap is
// walked over the dials; the lock opens when the counter reaches exactly the number of dials.
#pragma once

#include "widgets/widget.h"

namespace widgets {

class CountingDialLock : public Widget {
  public:
    CountingDialLock(const engine::ClipInit& init, const WidgetContext& context);

  protected:
    // The dial that a tap on control k turns.
    virtual engine::Clip* dialFor(int k) const { return control(k); }

  private:
    void tap(int k);
    int counter_ = 0;
};

// `puzzled5`: nine buttons step nine indicators; the indicators are the dials.
class IndicatorLock final : public CountingDialLock {
  public:
    using CountingDialLock::CountingDialLock;

  private:
    engine::Clip* dialFor(int k) const override;
};

// `puzzle4`: its frame 2 is the opened lock with item 12 ready to be taken; a lock built after the
// opening shows frame 2 at once and never wires its dials.
class OpenedBoxLock final : public CountingDialLock {
  public:
    OpenedBoxLock(const engine::ClipInit& init, const WidgetContext& context);
};

}  // namespace widgets
