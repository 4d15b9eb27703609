/*
 * Posted tasks sit behind a mutex so that other threads can hand them in; the clock and the timers
 * have no lock and belong to the thread driving the loop. Time moves only in advance, which takes
 * turns between running one batch of tasks and firing one timer.
 */
#include "shell/fakes/event_loop.h"

namespace shell::fakes {

void ManualEventLoop::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
}

EventLoop::TimerToken ManualEventLoop::after(std::int64_t ms, std::function<void()> fn) {
    const TimerToken token = nextToken_++;
    timers_.emplace(std::pair{now_ + (ms < 0 ? 0 : ms), token}, std::move(fn));
    return token;
}

void ManualEventLoop::cancel(TimerToken token) {
    std::erase_if(timers_, [token](const auto& entry) { return entry.first.second == token; });
}

int ManualEventLoop::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but run without it, so a task can post again without
        // deadlocking.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
    return static_cast<int>(batch.size());
}

bool ManualEventLoop::waitForPosted(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
}

void ManualEventLoop::advance(std::int64_t ms) {
    const std::int64_t target = now_ + (ms < 0 ? 0 : ms);
    for (;;) {
        runPosted();
        auto first = timers_.begin();
        if (first == timers_.end() || first->first.first > target) break;
        // Set before the call, so a timer that re-arms itself with 30 fires at 30, 60 and 90
        // during advance(100) from 0.
        now_ = first->first.first;
        auto fn = std::move(first->second);
        timers_.erase(first);
        fn();
    }
    now_ = target;
}

}  // namespace shell::fakes
