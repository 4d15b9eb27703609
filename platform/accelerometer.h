// A stand-in for a motion sensor on machines without one: a device lying at rest, reporting every
// 100 ms of game time while anybody listens.
#pragma once

#include <map>

#include "shell/services.h"

namespace platform {

class RestingAccelerometer final : public shell::Accelerometer {
  public:
    static constexpr std::int64_t kIntervalMs = 100;

    // `loop` must outlive this service.
    explicit RestingAccelerometer(shell::EventLoop& loop) : loop_(loop) {}
    ~RestingAccelerometer() override;
    RestingAccelerometer(const RestingAccelerometer&) = delete;
    RestingAccelerometer& operator=(const RestingAccelerometer&) = delete;

    ListenerId listen(Listener listener) override;
    void unlisten(ListenerId id) override;

  private:
    void tick();

    shell::EventLoop& loop_;
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextId_ = 1;
    shell::EventLoop::TimerToken timer_ = 0;  // runs only while there are listeners
};

}  // namespace platform
