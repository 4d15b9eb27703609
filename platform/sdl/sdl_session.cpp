#include "platform/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string_view>

namespace platform::sdl {

SdlSession::SdlSession() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    started_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // With no X11 or Wayland display SDL falls back on drivers that draw where nobody sees it.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        error_ =
            "no display to open a window on; start it from a desktop session (X11 or Wayland), or under a "
            "virtual display: xvfb-run plumbrook";
        return;
    }
    // Most desktops have no motion sensor; the game then uses its resting stand-in.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) started_ |= SDL_INIT_SENSOR;
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start the text renderer: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    if (started_) SDL_QuitSubSystem(started_);
    SDL_Quit();
}

}  // namespace platform::sdl
