// A random source that gives the same numbers for the same seed, on every machine.
#pragma once

#include <cstdint>

#include "shell/services.h"

namespace shell::fakes {

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed = 1) : state_(seed) {}
    double next() override;
    int draws() const { return draws_; }

  private:
    std::uint64_t state_;
    int draws_ = 0;
};

}  // namespace shell::fakes
