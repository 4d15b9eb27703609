// The claw machine: buttons move a claw along a rail, grab a toy and drop it into a chute. The four toys
// must go down in a fixed order; the last drop opens the machine and shows the code of another lock.
#pragma once

#include <array>

#include "widgets/widget.h"

namespace widgets {

class ClawMachine final : public Widget {
  public:
    ClawMachine(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void press(int button);
    void move(double dx);
    bool over(std::string_view zone) const;
    void hideDroppedZones();

    int dropped_ = 0;
    std::array<bool, 4> grabbed_{};  // by turn
};

}  // namespace widgets
