// SDL and SDL_ttf started for the life of the window program, and shut down in reverse. Without a
// display a person can see (SDL found only its off-screen or dummy driver) it fails, saying so.
#pragma once

#include <string>

namespace platform::sdl {

class SdlSession {
  public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    unsigned started_ = 0;  // SDL subsystems
    bool ttf_ = false;
    std::string error_;
};

}  // namespace platform::sdl
