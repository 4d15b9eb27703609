// The game's sound through SDL's own audio: the generated background tune, looping until stopped, and
// "stop all sounds". Without an audio device the game plays silent.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <string>

#include "shell/services.h"

namespace platform::sdl {

class SdlSound final : public shell::Sound {
  public:
    using Report = std::function<void(const std::string&)>;

    // Silent until `open`: opening the device and making the tune need not delay the first frame.
    explicit SdlSound(Report report) : report_(std::move(report)) {}
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Opens the audio device and makes the tune, once; a failure is reported once through the report
    // and leaves the sound silent. Playing opens it too, if nothing has yet.
    void open();
    void playTune() override;
    void stopAll() override;

  private:
    // On SDL's audio thread, with the device locked.
    static void fill(void* self, Uint8* stream, int length);
    void close();

    Report report_;
    bool tried_ = false;
    bool audioStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
    Uint8* tune_ = nullptr;  // the tune in the device's format, as SDL loaded it
    std::size_t tuneBytes_ = 0;
    std::size_t position_ = 0;  // where the next sound comes from; the audio thread's, under the lock
};

}  // namespace platform::sdl
