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

    // Silent until `open`: opening the device and making the tune need not delay the first frame.
    explicit MixerSound(Report report) : report_(std::move(report)) {}
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    // Opens the audio device and makes the tune, once; a failure is reported once through the report
    // and leaves the sound silent. Playing opens it too, if nothing has yet.
    void open();
    void playTune() override;
    void stopAll() override;

  private:
    Report report_;
    bool tried_ = false;
    bool audioOpen_ = false;
    Mix_Chunk* tune_ = nullptr;
};

}  // namespace platform::sdl
