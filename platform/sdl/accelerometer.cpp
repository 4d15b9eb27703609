#include "platform/sdl/accelerometer.h"

namespace platform::sdl {

std::unique_ptr<SensorAccelerometer> SensorAccelerometer::find() {
    if (!SDL_WasInit(SDL_INIT_SENSOR)) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            return std::unique_ptr<SensorAccelerometer>(new SensorAccelerometer(i));
    }
    return nullptr;
}

SensorAccelerometer::~SensorAccelerometer() {
    if (sensor_) SDL_SensorClose(sensor_);
}

shell::Accelerometer::ListenerId SensorAccelerometer::listen(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    if (!sensor_) sensor_ = SDL_SensorOpen(deviceIndex_);
    return id;
}

void SensorAccelerometer::unlisten(ListenerId id) {
    listeners_.erase(id);
    if (listeners_.empty() && sensor_) {
        SDL_SensorClose(sensor_);
        sensor_ = nullptr;
    }
}

void SensorAccelerometer::handle(const SDL_SensorEvent& event) {
    if (!sensor_ || event.which != SDL_SensorGetInstanceID(sensor_)) return;
    const shell::AccelerometerReading reading{event.data[0] / SDL_STANDARD_GRAVITY,
                                              event.data[1] / SDL_STANDARD_GRAVITY,
                                              event.data[2] / SDL_STANDARD_GRAVITY};
    const auto listeners = listeners_;  // a listener may stop listening, or start another, meanwhile
    for (const auto& [id, listener] : listeners) {
        if (listeners_.contains(id)) listener(reading);
    }
}

}  // namespace platform::sdl
