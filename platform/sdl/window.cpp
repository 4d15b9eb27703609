/*
 * Creates an SDL window with its renderer and hands the pair to a Window, which frees them
 * together with its two cursors. view() asks SDL for the sizes on each call, so the stage mapping
 * follows a resize or a change to full screen. Both full-screen calls end in setFullScreen().
 */
#include "platform/sdl/window.h"

namespace platform::sdl {

std::unique_ptr<Window> Window::open(int stageWidth, int stageHeight, bool windowed, std::string& error) {
    // Scaled text and shapes look smoother filtered.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Plumbrook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          stageWidth, stageHeight, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        // No Window owns the handle yet, so it is destroyed here, after SDL's error text has been
        // copied.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Window>(new Window(window, renderer, stageWidth, stageHeight, windowed));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, int stageWidth, int stageHeight, bool windowed)
    : window_(window),
      renderer_(renderer),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      windowed_(windowed) {}

Window::~Window() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    // The renderer goes before the window it draws into.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

StageView Window::view() const {
    StageView v;
    v.stageWidth = stageWidth_;
    v.stageHeight = stageHeight_;
    SDL_GetWindowSize(window_, &v.windowWidth, &v.windowHeight);
    // With high-DPI allowed, the output can have more pixels than the window has units; if its
    // size is unknown, one to one is assumed.
    if (SDL_GetRendererOutputSize(renderer_, &v.outputWidth, &v.outputHeight) != 0) {
        v.outputWidth = v.windowWidth;
        v.outputHeight = v.windowHeight;
    }
    // A window being minimised may report nothing; keep the mapping finite.
    if (v.windowWidth < 1) v.windowWidth = 1;
    if (v.windowHeight < 1) v.windowHeight = 1;
    if (v.outputWidth < 1) v.outputWidth = 1;
    if (v.outputHeight < 1) v.outputHeight = 1;
    return v;
}

void Window::enterFullScreen() {
    if (!windowed_) setFullScreen(true);
}

void Window::toggleFullScreen() {
    // The desktop mode's value includes the plain full-screen bit, so the masked flags are
    // compared with the whole value, not with zero.
    setFullScreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) !=
                  SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Leaving full screen returns to the stage's size, not to a size the player had dragged the
    // window to.
    if (!on) SDL_SetWindowSize(window_, stageWidth_, stageHeight_);
}

void Window::setHandCursor(bool hand) {
    // Starts out false, so a first request for the arrow does nothing.
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_Cursor* cursor = hand ? hand_ : arrow_;
    if (cursor) SDL_SetCursor(cursor);
}

void showMessage(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Plumbrook", message.c_str(), nullptr);
}

}  // namespace platform::sdl
