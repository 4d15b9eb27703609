// The timed reveal: an item that opens by itself once put on its frame 2, stepping on to frames 3 and 4,
// where the thing inside it is offered as a pick-up.
#pragma once

#include "widgets/widget.h"

namespace widgets {

class TimedReveal final : public Widget {
  public:
    TimedReveal(const engine::ClipInit& init, const WidgetContext& context);
};

}  // namespace widgets
