// Drag reorder: a strip of pieces that starts shuffled. Pressing a piece empties its place and a floating
// copy of its picture follows the pointer; every piece the copy passes over moves into the empty place,
// and the release drops the carried picture there. The strip opens when the pieces are in order.
#pragma once

#include <memory>

#include "widgets/widget.h"

namespace widgets {

class DragReorder final : public Widget {
  public:
    DragReorder(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void press(int k);
    void move();
    void release();
    engine::Clip* piece(int k) const { return control(k); }

    std::shared_ptr<engine::Clip> copy_;  // exists only during a drag
    int carried_ = 0;
    int gap_ = 0;
};

}  // namespace widgets
