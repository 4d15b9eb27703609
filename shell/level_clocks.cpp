#include "shell/level_clocks.h"

#include <numeric>

namespace shell {

int scoreForTime(int seconds) {
    if (seconds <= 0) return 0;
    // Exactly the whole part of 50000 / t * 100, without the floating-point rounding on the way.
    return 5000000 / seconds;
}

std::string totalTimeText(int seconds) {
    auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

int LevelClocks::overallScore() const { return std::accumulate(gameScore_.begin(), gameScore_.end(), 0); }

int LevelClocks::overallTime() const { return std::accumulate(timeCount_.begin(), timeCount_.end(), 0); }

}  // namespace shell
