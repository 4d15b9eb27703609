/*
 * Passes focus notices to the callbacks the game registered, skipping unset ones because calling
 * an empty std::function throws.
 */
#include "platform/sdl/lifecycle.h"

#include <SDL.h>

namespace platform::sdl {

void WindowLifecycle::keepScreenAwake() { SDL_DisableScreenSaver(); }

void WindowLifecycle::activated() const {
    if (activate_) activate_();
}

void WindowLifecycle::deactivated() const {
    if (deactivate_) deactivate_();
}

}  // namespace platform::sdl
