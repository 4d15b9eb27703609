// An event loop driven by hand: tests and the headless player decide when posted tasks run and how far
// game time moves, so every run is the same.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "shell/services.h"

namespace shell::fakes {

class ManualEventLoop final : public EventLoop {
  public:
    void post(std::function<void()> task) override;
    TimerToken after(std::int64_t ms, std::function<void()> fn) override;
    void cancel(TimerToken token) override;

    // Runs the tasks posted before this call; what they post waits for the next turn.
    // Returns how many ran.
    int runPosted();
    // For results coming from other threads: waits until a task is posted or the time is up.
    bool waitForPosted(std::chrono::milliseconds timeout);
    // Moves game time on by `ms`, firing due timers in due order (ties in the order they were set)
    // and running posted tasks before each timer and at the end.
    void advance(std::int64_t ms);

    std::int64_t now() const { return now_; }
    std::size_t pendingTimers() const { return timers_.size(); }

  private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> tasks_;  // guarded by mutex_

    std::int64_t now_ = 0;
    TimerToken nextToken_ = 1;
    // Keyed by (due, token): tokens rise, so equal due times keep the order they were set in.
    std::map<std::pair<std::int64_t, TimerToken>, std::function<void()>> timers_;
};

}  // namespace shell::fakes
