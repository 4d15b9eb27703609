// Per-level times and scores in whole seconds, the score rule, and the totals of the totals page.
// The timers that drive the clocks belong to the root; this holds their handles.
#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/scheduler.h"
#include "shell/services.h"

namespace shell {

inline constexpr int kFirstLevel = 1;

inline bool isLevelNumber(int level) { return level >= kFirstLevel && level <= kLastLevel; }

static_assert(kMaxProgressValue <= std::numeric_limits<int>::max() / kLastLevel,
              "the totals page sums the times and the scores of every level");

// 50000 / seconds * 100, cut to a whole number; a level finished within its first second scores 0
// (tested explicitly: the division would otherwise be by zero).
int scoreForTime(int seconds);
// Minutes and seconds, each padded to two digits, joined by ":"; the minutes have no upper limit.
std::string totalTimeText(int seconds);

class LevelClocks {
  public:
    // Callers check the level number first (isLevelNumber).
    int& timeCount(int level) { return timeCount_[index(level)]; }
    int timeCount(int level) const { return timeCount_[index(level)]; }
    int& gameScore(int level) { return gameScore_[index(level)]; }
    int gameScore(int level) const { return gameScore_[index(level)]; }
    engine::TimerId& tId(int level) { return tId_[index(level)]; }

    // A clock at the largest time the progress holds stays there.
    void tick(int level) {
        if (timeCount(level) < kMaxProgressValue) ++timeCount(level);
    }
    void score(int level) { gameScore(level) = scoreForTime(timeCount(level)); }
    int overallScore() const;
    int overallTime() const;

  private:
    static std::size_t index(int level) { return static_cast<std::size_t>(level - kFirstLevel); }

    std::array<int, kLastLevel> timeCount_{};
    std::array<int, kLastLevel> gameScore_{};
    std::array<engine::TimerId, kLastLevel> tId_{};
};

}  // namespace shell
