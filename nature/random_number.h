// The game's one source of shuffled orders: the whole numbers of a range in random order, drawn with the
// game's own (deliberately non-uniform) rule from an injected uniform source.
#pragma once

#include <vector>

#include "shell/services.h"

namespace nature {

class randomNumber {
  public:
    // `source` must outlive this object.
    explicit randomNumber(shell::Random& source) : source_(source) {}

    // Each of low, low + 1, ... high exactly once (nothing when low > high). Every draw takes the pool
    // entry nearest to r * (n - 1), so the pool's first and last entries are half as likely as the others
    // to come next: puzzles were tuned on that rule, so it is kept rather than made uniform.
    std::vector<int> generateRandom(int low, int high) const;

  private:
    shell::Random& source_;
};

}  // namespace nature
