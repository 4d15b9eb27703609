// The game's sound through SDL_mixer: the generated background tune, fed to the mixer's music stream,
// and "stop all sounds". Without SDL_mixer or an audio device the game plays silent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/tune.h"
#include "shell/services.h"

namespace platform::sdl {

class MixerLibrary;

class MixerSound final : public shell::Sound {
  public:
    using Report = std::function<void(const std::string&)>;

    // Silent until `open`: opening the device and making the tune need not delay the first frame.
    explicit MixerSound(Report report);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    // Opens the audio device and makes the tune, once; a failure is reported once through the report
    // and leaves the sound silent. Playing opens it too, if nothing has yet.
    void open();
    void playTune() override;
    void stopAll() override;

  private:
    // The mixer's music hook: runs on the audio thread, with the mixer locked.
    static void playInto(void* self, std::uint8_t* stream, int bytes);

    Report report_;
    bool tried_ = false;
    std::unique_ptr<MixerLibrary> mixer_;
    bool audioOpen_ = false;
    int channels_ = 0;
    std::optional<Tune> tune_;
};

}  // namespace platform::sdl
