#include "platform/accelerometer.h"

namespace platform {

RestingAccelerometer::~RestingAccelerometer() {
    if (timer_ != 0) loop_.cancel(timer_);
}

shell::Accelerometer::ListenerId RestingAccelerometer::listen(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    if (timer_ == 0) timer_ = loop_.after(kIntervalMs, [this] { tick(); });
    return id;
}

void RestingAccelerometer::unlisten(ListenerId id) {
    listeners_.erase(id);
    if (listeners_.empty() && timer_ != 0) {
        loop_.cancel(timer_);
        timer_ = 0;
    }
}

void RestingAccelerometer::tick() {
    timer_ = 0;
    // At rest only gravity is felt, straight down through the screen.
    const shell::AccelerometerReading reading{0.0, 0.0, 1.0};
    const auto listeners = listeners_;  // a listener may stop listening, or start another, meanwhile
    for (const auto& [id, listener] : listeners) {
        if (listeners_.contains(id)) listener(reading);
    }
    if (!listeners_.empty() && timer_ == 0) timer_ = loop_.after(kIntervalMs, [this] { tick(); });
}

}  // namespace platform
