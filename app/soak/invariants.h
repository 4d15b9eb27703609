// Checks the game's invariants after every turn (an input event, one instant of time) and after every
// save, and reports each broken rule once to the runtime's diagnostics, where the headless player and
// the tests fail on it.
#pragma once

#include <set>
#include <string>

#include "app/soak/checks.h"

namespace app::soak {

class Invariants {
  public:
    explicit Invariants(engine::Runtime& runtime) : runtime_(runtime) {}

    void afterTurn();
    void afterSave(const shell::ProgressStore& written, const shell::ProgressStore& readBack);

  private:
    void report(const Faults& faults);

    engine::Runtime& runtime_;
    std::set<std::string> reported_;
};

}  // namespace app::soak
