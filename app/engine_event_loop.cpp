/*
 * Runs tasks on the runtime's timers whichever thread they come from: a post from another thread
 * only queues the task and calls wake_, and drain later turns the queue into timers.
 */
#include "app/engine_event_loop.h"

namespace app {

// The constructing thread is taken as the event thread, so post tells the two cases apart by it.
EngineEventLoop::EngineEventLoop(engine::Runtime& runtime, std::function<void()> wake)
    : runtime_(runtime), wake_(std::move(wake)), eventThread_(std::this_thread::get_id()) {}

void EngineEventLoop::post(std::function<void()> task) {
    if (std::this_thread::get_id() == eventThread_) {
        runtime_.setTimeout(0, std::move(task));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(task));
    }
    if (wake_) wake_();
}

shell::EventLoop::TimerToken EngineEventLoop::after(std::int64_t ms, std::function<void()> fn) {
    return runtime_.setTimeout(ms, std::move(fn));
}

void EngineEventLoop::cancel(TimerToken token) {
    // A token above 32 bits would be cut by the cast and could name another timer.
    if (token != 0 && token <= 0xFFFFFFFFu) runtime_.clearTimer(static_cast<engine::TimerId>(token));
}

void EngineEventLoop::drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(queued_);
    }
    for (auto& t : tasks) runtime_.setTimeout(0, std::move(t));
}

}  // namespace app
