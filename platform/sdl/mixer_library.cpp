#include "platform/sdl/mixer_library.h"

namespace platform::sdl {

namespace {

// The soname of SDL_mixer 2.x.
constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::open(std::string& error) {
    std::unique_ptr<MixerLibrary> mixer(new MixerLibrary());
    // Its decoders' libraries keep memory they allocate at their start in their globals.
    mixer->library_ = SharedLibrary::open(kMixer, error, /*stayLoaded=*/true);
    if (!mixer->library_) return nullptr;
    const SharedLibrary& l = *mixer->library_;
    if (!l.find("Mix_OpenAudio", mixer->openAudio) || !l.find("Mix_QuerySpec", mixer->querySpec) ||
        !l.find("Mix_HookMusic", mixer->hookMusic) || !l.find("Mix_HaltChannel", mixer->haltChannel) ||
        !l.find("Mix_CloseAudio", mixer->closeAudio)) {
        error = std::string(kMixer) + " lacks an entry point the sound needs";
        return nullptr;
    }
    return mixer;
}

}  // namespace platform::sdl
