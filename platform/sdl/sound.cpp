#include "platform/sdl/sound.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "platform/sdl/mixer_library.h"

namespace platform::sdl {

MixerSound::MixerSound(Report report) : report_(std::move(report)) {}

void MixerSound::open() {
    if (tried_) return;
    tried_ = true;
    std::string error;
    mixer_ = MixerLibrary::open(error);
    if (!mixer_) {
        report_("plumbrook: no sound (" + error + "); playing without sound");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report_(std::string("plumbrook: no audio device (") + SDL_GetError() + "); playing without sound");
        return;
    }
    // One channel, as the tune has; a stereo system plays it on both speakers. Blocks of 16,384 frames
    // (0.37 s at 44,100 Hz): the audio thread wakes under three times a second, which is most of what
    // music costs an idle screen. Only the background tune plays, and it need neither start nor stop
    // sooner than that.
    if (mixer_->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 1, 16384) != 0) {
        report_(std::string("plumbrook: no audio device (") + Mix_GetError() + "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen_ = true;
    int rate = MIX_DEFAULT_FREQUENCY;
    Uint16 format = 0;
    mixer_->querySpec(&rate, &format, &channels_);
    // The mixer may change the rate and the channels, never the sample format it was asked for.
    if (format != AUDIO_S16SYS || channels_ < 1) {
        report_("plumbrook: the background tune could not be made (the audio device takes another format)");
        return;
    }
    // Made at the device's own rate, so the mixer has nothing to convert.
    tune_.emplace(rate);
}

MixerSound::~MixerSound() {
    if (!audioOpen_) return;
    mixer_->hookMusic(nullptr, nullptr);
    mixer_->haltChannel(-1);
    mixer_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::playInto(void* self, std::uint8_t* stream, int bytes) {
    auto& sound = *static_cast<MixerSound*>(self);
    const auto channels = static_cast<std::size_t>(sound.channels_);
    std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
    if (channels == 1) {  // the device the mixer was asked for
        sound.tune_->fill(out);
        return;
    }
    std::array<std::int16_t, 1024> mono{};
    while (out.size() >= channels) {
        const std::span<std::int16_t> block(mono.data(), std::min(mono.size(), out.size() / channels));
        sound.tune_->fill(block);
        // The same sample in every channel, as the mixer spread the mono tune when it held it whole.
        for (std::size_t i = 0; i < block.size(); ++i)
            std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * channels), channels, block[i]);
        out = out.subspan(block.size() * channels);
    }
}

void MixerSound::playTune() {
    open();
    if (!tune_) return;
    // Unhooked first: the mixer then no longer reads the tune, which starts again from its beginning.
    mixer_->hookMusic(nullptr, nullptr);
    tune_->restart();
    mixer_->hookMusic(&MixerSound::playInto, this);
}

void MixerSound::stopAll() {
    if (!audioOpen_) return;
    mixer_->hookMusic(nullptr, nullptr);
    mixer_->haltChannel(-1);
}

}  // namespace platform::sdl
