#include "platform/sdl/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/tune.h"

namespace platform::sdl {

namespace {

// The tune has a channel of its own: starting it while it plays restarts it instead of layering a
// second copy over the first.
constexpr int kTuneChannel = 0;

}  // namespace

void MixerSound::open() {
    if (tried_) return;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report_(std::string("plumbrook: no audio device (") + SDL_GetError() + "); playing without sound");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        report_(std::string("plumbrook: no audio device (") + Mix_GetError() + "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen_ = true;
    int rate = MIX_DEFAULT_FREQUENCY;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    // Made at the device's own rate so the mixer only has to spread it over the channels; the mixer
    // keeps its own converted copy.
    const std::vector<std::uint8_t> wav = wavFile(synthesiseTune(rate), rate);
    tune_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!tune_)
        report_(std::string("plumbrook: the background tune could not be made (") + Mix_GetError() + ")");
}

MixerSound::~MixerSound() {
    if (!audioOpen_) return;
    Mix_HaltChannel(-1);
    if (tune_) Mix_FreeChunk(tune_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::playTune() {
    open();
    if (tune_) Mix_PlayChannel(kTuneChannel, tune_, -1);  // -1: loops until stopped
}

void MixerSound::stopAll() {
    if (audioOpen_) Mix_HaltChannel(-1);
}

}  // namespace platform::sdl
