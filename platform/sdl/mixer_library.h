// SDL_mixer opened when the sound opens, after the first frame, instead of linked into the program:
// linked, it and the decoders' libraries it names (about fifteen, none of which the game uses) would be
// loaded before the first frame could be drawn. Its entry points are called through this object.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "platform/shared_library.h"

namespace platform::sdl {

class MixerLibrary {
  public:
    // Null, with `error` set, when the library cannot be opened or lacks an entry point the game calls.
    static std::unique_ptr<MixerLibrary> open(std::string& error);

    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_QuerySpec) querySpec = nullptr;
    decltype(&::Mix_HookMusic) hookMusic = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;

  private:
    MixerLibrary() = default;

    std::unique_ptr<SharedLibrary> library_;
};

}  // namespace platform::sdl
