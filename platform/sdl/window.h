// The game's one window titled "Plumbrook" and its renderer: full screen from the start unless the
// program runs windowed (a window of the stage's size, for development and screenshots), with the
// full-screen toggle, the hand cursor and the stage's place in it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/stage_view.h"

namespace platform::sdl {

class Window {
  public:
    // Null, with `error` set, when no window can be opened.
    static std::unique_ptr<Window> open(int stageWidth, int stageHeight, bool windowed, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    StageView view() const;

    // The game's request for interactive full screen; a windowed run stays in its window.
    void enterFullScreen();
    void toggleFullScreen();
    void setHandCursor(bool hand);

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, int stageWidth, int stageHeight, bool windowed);
    void setFullScreen(bool on);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Cursor* arrow_;
    SDL_Cursor* hand_;
    int stageWidth_;
    int stageHeight_;
    bool windowed_;
    bool handShown_ = false;
};

// Shows `message` in a box of its own, titled as the game's window, until the person at the desktop
// closes it; nothing where no display answers. For what must be said before the window opens.
void showMessage(const std::string& message);

}  // namespace platform::sdl
