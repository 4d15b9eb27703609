// SDL's events as the game receives them: one pointer from one source, the back key, the full-screen
// toggle, focus as activate and deactivate, and closing.
#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::sdl::InputAction;
using platform::sdl::InputTranslator;
using platform::sdl::StageView;
using Kind = InputAction::Kind;

// A stage of 800 x 400 stretched over a window of 400 x 400 points (800 x 800 pixels).
StageView view() { return {800, 400, 400, 400, 800, 800}; }

// The event is zeroed first, so fields a test does not name hold 0. `which` tells a real mouse
// from the copy SDL makes of a touch, which carries SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, not in points as for the mouse. A
// device of SDL_MOUSE_TOUCHID marks a touch that SDL made from a mouse event.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// `stage` is compared for the three pointer kinds only, so the other steps leave it empty.
struct Step {
    const char* what;
    SDL_Event event;
    Kind kind;
    engine::Point stage;
};

// One translator lives through the whole list, so each step is judged in the state the earlier
// ones left: which finger is the pointer, whether the window has focus. Reordering steps can
// change what is expected of them.
void play(const std::vector<Step>& steps) {
    InputTranslator input;
    for (const Step& s : steps) {
        const InputAction a = input.translate(s.event, view());
        EXPECT_EQ(a.kind, s.kind) << s.what;
        if (a.kind == Kind::PointerDown || a.kind == Kind::PointerMove || a.kind == Kind::PointerUp) {
            EXPECT_EQ(a.stage, s.stage) << s.what;
        }
    }
}

TEST(Input, MouseIsThePointerInStageCoordinates) {
    // The window's 400 points across cover 800 stage units and its 400 down cover 400, so x
    // doubles and y stays: (100, 300) becomes (200, 300).
    play({
        {"press", mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), Kind::PointerDown, {200, 300}},
        {"drag", mouseMotion(200, 100), Kind::PointerMove, {400, 100}},
        {"release", mouseButton(SDL_MOUSEBUTTONUP, 400, 400), Kind::PointerUp, {800, 400}},
        {"right button", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), Kind::None, {}},
        {"mouse copy of a touch",
         mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         Kind::None,
         {}},
        {"mouse copy of a touch moving", mouseMotion(10, 10, SDL_TOUCH_MOUSEID), Kind::None, {}},
    });
}

TEST(Input, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    // The mouse's copy comes first on purpose: had it been taken as the pointer, finger 1 after it
    // would count as a second finger and be ignored. Finger 2 becomes the pointer only with a new
    // touch after finger 1 has lifted. Fractions map straight to the stage: (0.5, 0.25) of 800 x
    // 400 is (400, 100).
    play({
        {"touch copy of a mouse press",
         finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
         Kind::None,
         {}},
        {"first finger", finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), Kind::PointerDown, {400, 100}},
        {"second finger", finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), Kind::None, {}},
        {"second finger moves", finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), Kind::None, {}},
        {"first finger moves", finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f), Kind::PointerMove, {200, 200}},
        {"second finger lifts", finger(SDL_FINGERUP, 2, 0.2f, 0.2f), Kind::None, {}},
        {"first finger lifts", finger(SDL_FINGERUP, 1, 0.75f, 1.0f), Kind::PointerUp, {600, 400}},
        {"a new touch", finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f), Kind::PointerDown, {0, 0}},
    });
}

TEST(Input, Keys) {
    // Either Alt key makes Enter a toggle, and Enter alone does nothing. A held key's repeats are
    // dropped, so one long press of escape goes back once.
    play({
        {"escape", key(SDLK_ESCAPE), Kind::Back, {}},
        {"device back key", key(SDLK_AC_BACK), Kind::Back, {}},
        {"held escape repeating", key(SDLK_ESCAPE, KMOD_NONE, 1), Kind::None, {}},
        {"F11", key(SDLK_F11), Kind::ToggleFullScreen, {}},
        {"Alt+Enter", key(SDLK_RETURN, KMOD_LALT), Kind::ToggleFullScreen, {}},
        {"Alt+keypad Enter", key(SDLK_KP_ENTER, KMOD_RALT), Kind::ToggleFullScreen, {}},
        {"Enter", key(SDLK_RETURN), Kind::None, {}},
        {"a letter", key(SDLK_a), Kind::None, {}},
    });
}

TEST(Input, FocusChangesAreNoticesOnlyWhenTheyChangeSomething) {
    // The translator starts out as focused, which is why the first gain is no news while the first
    // loss is.
    play({
        {"focus at start", window(SDL_WINDOWEVENT_FOCUS_GAINED), Kind::None, {}},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::Deactivate, {}},
        {"lost again", window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::None, {}},
        {"focus back", window(SDL_WINDOWEVENT_FOCUS_GAINED), Kind::Activate, {}},
        {"exposed", window(SDL_WINDOWEVENT_EXPOSED), Kind::Redraw, {}},
        {"resized", window(SDL_WINDOWEVENT_SIZE_CHANGED), Kind::Redraw, {}},
        {"close button", quit(), Kind::Close, {}},
    });
}

}  // namespace
