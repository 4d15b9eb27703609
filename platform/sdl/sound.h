// The game's sound through SDL_mixer: the generated background tune on a channel of its own, and
// "stop all sounds". Without an audio device the game plays silent.
#pragma once

#include <functional>
#include <string>

#include "shell/services.h"

struct Mix_Chunk;

namespace platform::sdl {

class MixerSound final : public shell::Sound {
  public:
    using Report = std::function<void(const std::string&)>;

    // Opens the audio device; a failure is reported once through `report` and leaves the sound silent.
    explicit MixerSound(const Report& report);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void playTune() override;
    void stopAll() override;

  private:
    bool audioOpen_ = false;
    Mix_Chunk* tune_ = nullptr;
};

}  // namespace platform::sdl
