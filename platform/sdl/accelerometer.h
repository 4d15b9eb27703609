// The device's own motion sensor through SDL, opened only while somebody listens so that an idle game
// is not woken by a stream of readings. Readings are in units of standard gravity.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "shell/services.h"

namespace platform::sdl {

class SensorAccelerometer final : public shell::Accelerometer {
  public:
    // Null when SDL knows no accelerometer on this machine.
    static std::unique_ptr<SensorAccelerometer> find();
    ~SensorAccelerometer() override;
    SensorAccelerometer(const SensorAccelerometer&) = delete;
    SensorAccelerometer& operator=(const SensorAccelerometer&) = delete;

    ListenerId listen(Listener listener) override;
    void unlisten(ListenerId id) override;

    // From the main loop, for every SDL_SENSORUPDATE.
    void handle(const SDL_SensorEvent& event);

  private:
    explicit SensorAccelerometer(int deviceIndex) : deviceIndex_(deviceIndex) {}

    int deviceIndex_;
    SDL_Sensor* sensor_ = nullptr;
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform::sdl
