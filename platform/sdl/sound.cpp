#include "platform/sdl/sound.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/tune.h"

namespace platform::sdl {

namespace {

constexpr int kPreferredRate = 44100;
constexpr Uint16 kBufferFrames = 2048;

}  // namespace

SdlSound::~SdlSound() { close(); }

void SdlSound::open() {
    if (tried_) return;
    tried_ = true;
    auto fail = [this](const std::string& what) {
        report_("plumbrook: " + what + " (" + SDL_GetError() + "); playing without sound");
        close();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio device");
    audioStarted_ = true;
    // The tune's own format; only the rate may be the device's, and the tune is made at that rate, so
    // SDL has no resampling to do while it plays.
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSound::fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return fail("no audio device");
    const std::vector<std::uint8_t> wav = wavFile(synthesiseTune(got.freq), got.freq);
    SDL_AudioSpec tune{};
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &tune, &tune_,
                        &bytes) ||
        tune.freq != got.freq || tune.format != got.format || tune.channels != got.channels)
        return fail("the background tune could not be made");
    tuneBytes_ = bytes;
}

void SdlSound::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_FreeWAV(tune_);
    tune_ = nullptr;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

void SdlSound::fill(void* self, Uint8* stream, int length) {
    SdlSound& sound = *static_cast<SdlSound*>(self);
    auto out = static_cast<std::size_t>(length);
    // Round and round: the tune ends where it starts, in silence.
    while (out > 0) {
        const std::size_t n = std::min(out, sound.tuneBytes_ - sound.position_);
        std::memcpy(stream, sound.tune_ + sound.position_, n);
        stream += n;
        out -= n;
        sound.position_ = (sound.position_ + n) % sound.tuneBytes_;
    }
}

void SdlSound::playTune() {
    open();
    if (!tune_) return;
    // Starting it while it plays restarts it instead of layering a second copy over the first.
    SDL_LockAudioDevice(device_);
    position_ = 0;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlSound::stopAll() {
    if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
}

}  // namespace platform::sdl
