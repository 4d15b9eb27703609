// Needle clocks: a needle turned by dragging; sweeping its tip across five marks and then a finish mark,
// in order, counts one turn. A clock that has counted its turns sets its flag on the room; the clock that
// finishes second, finding both flags set, ends the pair.
#pragma once

#include "widgets/widget.h"

namespace widgets {

class NeedleClock final : public Widget {
  public:
    NeedleClock(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void press();
    void move();
    void release();
    void markTests();
    void pairTest();
    void stopListening();

    int progress_ = 0;
    int turns_ = 0;
    bool done_ = false;
    bool listening_ = false;
};

}  // namespace widgets
