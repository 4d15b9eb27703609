// The game's random source: a fast generator seeded once from the system.
#pragma once

#include <random>

#include "shell/services.h"

namespace platform {

class SystemRandom final : public shell::Random {
  public:
    SystemRandom() : engine_(std::random_device{}()) {}
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }  // 53 bits, below 1

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
