/*
 * Maps one SDL event to one InputAction; an event that is ignored, repeated or a copy breaks out
 * of its switch and yields the default action of kind None. Pointer events are handled in
 * translate, window and keyboard events in its two helpers. Events must pass through the same
 * translator in order, because focused_ and finger_ depend on the earlier ones.
 */
#include "platform/sdl/input.h"

namespace platform::sdl {

using Kind = InputAction::Kind;

InputAction InputTranslator::translate(const SDL_Event& event, const StageView& view) {
    switch (event.type) {
        case SDL_QUIT:
            return {Kind::Close, {}};
        case SDL_WINDOWEVENT:
            return window(event.window);
        case SDL_KEYDOWN:
            return key(event.key);
        // SDL repeats every touch as a mouse event and every mouse press as a touch; each gesture must
        // reach the game once, so the copies are dropped by their marked device ids.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            return {event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                    view.windowToStage(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return {Kind::PointerMove, view.windowToStage(event.motion.x, event.motion.y)};
        case SDL_FINGERDOWN:
            // While one finger is the pointer, further fingers are ignored, so the game never gets
            // a second touch press before the first is released.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) break;
            finger_ = event.tfinger.fingerId;
            // SDL gives touch positions as fractions of the window, not in window coordinates like
            // the mouse, hence the other conversion.
            return {Kind::PointerDown, view.fractionToStage(event.tfinger.x, event.tfinger.y)};
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // An empty finger_ differs from every id, so this also drops movements and releases
            // when no finger is the pointer.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != event.tfinger.fingerId) break;
            // Frees the place for the next finger that comes down. One already resting on the
            // screen does not take over, since only a new touch sets finger_.
            if (event.type == SDL_FINGERUP) finger_.reset();
            return {event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove,
                    view.fractionToStage(event.tfinger.x, event.tfinger.y)};
        default:
            break;
    }
    return {};
}

InputAction InputTranslator::window(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Only a real change is a notice: the window manager may repeat focus events.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // focused_ starts true, so a focus gain at start-up gives no Activate; one follows
            // only after a loss.
            if (!focused_) break;
            focused_ = false;
            return {Kind::Deactivate, {}};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (focused_) break;
            focused_ = true;
            return {Kind::Activate, {}};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            return {Kind::Redraw, {}};
        default:
            break;
    }
    return {};
}

InputAction InputTranslator::key(const SDL_KeyboardEvent& event) {
    // A held key acts once: without this, holding F11 would keep switching full screen back and
    // forth.
    if (event.repeat) return {};
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return {Kind::Back, {}};
        case SDLK_F11:
            return {Kind::ToggleFullScreen, {}};
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // KMOD_ALT covers the left and right Alt keys; Enter without either gives no action.
            if (event.keysym.mod & KMOD_ALT) return {Kind::ToggleFullScreen, {}};
            break;
        default:
            break;
    }
    return {};
}

}  // namespace platform::sdl
