// Turns SDL's events into what the game understands: one pointer (from the mouse or from the first
// finger, never both for the same gesture), the back key, the full-screen toggle, focus changes as the
// app's activate and deactivate notices, and the request to close.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/geometry.h"
#include "platform/sdl/stage_view.h"

namespace platform::sdl {

struct InputAction {
    enum class Kind {
        None,
        PointerDown,
        PointerMove,
        PointerUp,
        Back,
        ToggleFullScreen,
        Activate,
        Deactivate,
        Close,
        Redraw,
    };
    Kind kind = Kind::None;
    engine::Point stage;  // for the pointer kinds
};

class InputTranslator {
  public:
    InputAction translate(const SDL_Event& event, const StageView& view);

  private:
    InputAction window(const SDL_WindowEvent& event);
    static InputAction key(const SDL_KeyboardEvent& event);

    bool focused_ = true;                 // the app starts in the foreground
    std::optional<SDL_FingerID> finger_;  // the finger that is the pointer while it touches
};

}  // namespace platform::sdl
