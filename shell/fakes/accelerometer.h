// An accelerometer that delivers a reading only when the test fires one.
#pragma once

#include <map>

#include "shell/services.h"

namespace shell::fakes {

class ManualAccelerometer final : public Accelerometer {
  public:
    ListenerId listen(Listener listener) override {
        listeners_.emplace(nextId_, std::move(listener));
        return nextId_++;
    }
    void unlisten(ListenerId id) override { listeners_.erase(id); }

    // Delivers one reading to every listener; a listener may stop listening while it runs.
    void fire(const AccelerometerReading& reading = {}) {
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) {
            if (listeners_.contains(id)) listener(reading);
        }
    }
    std::size_t listeners() const { return listeners_.size(); }

  private:
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace shell::fakes
