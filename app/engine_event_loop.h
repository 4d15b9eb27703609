// The services' event loop on the engine's clock: their timers are runtime timers, and what they post
// runs as a 0 ms timer on the event thread. Tasks posted from another thread (a download finishing)
// wait in a queue until the event thread drains it.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime.h"
#include "shell/services.h"

namespace app {

class EngineEventLoop final : public shell::EventLoop {
  public:
    // `wake` is called (from any thread) after a task was queued from another thread, so a sleeping
    // main loop can drain it.
    explicit EngineEventLoop(engine::Runtime& runtime, std::function<void()> wake = {});

    void post(std::function<void()> task) override;
    TimerToken after(std::int64_t ms, std::function<void()> fn) override;
    void cancel(TimerToken token) override;

    // Event thread only: hands the queued tasks to the runtime as 0 ms timers.
    void drain();

  private:
    engine::Runtime& runtime_;
    std::function<void()> wake_;
    std::thread::id eventThread_;
    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;  // guarded by mutex_
};

}  // namespace app
