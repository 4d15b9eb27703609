// The application around the game on the desktop: focus changes of the window are the activate and
// deactivate notices, and the game's display and quit requests go to the window and the main loop.
#pragma once

#include <functional>

#include "platform/sdl/window.h"
#include "shell/services.h"

namespace platform::sdl {

class WindowLifecycle final : public shell::Lifecycle {
  public:
    explicit WindowLifecycle(Window& window) : window_(window) {}

    void onActivate(std::function<void()> fn) override { activate_ = std::move(fn); }
    void onDeactivate(std::function<void()> fn) override { deactivate_ = std::move(fn); }
    void keepScreenAwake() override;
    // The window always shows the stage stretched over all of it from its top-left corner, from the
    // first frame on, so these two find nothing left to change.
    void alignStageTopLeft() override {}
    void scaleStageExactFit() override {}
    void enterFullScreen() override { window_.enterFullScreen(); }
    void quit() override { quitRequested_ = true; }

    // From the main loop.
    void activated() const;
    void deactivated() const;
    bool quitRequested() const { return quitRequested_; }

  private:
    Window& window_;
    std::function<void()> activate_;
    std::function<void()> deactivate_;
    bool quitRequested_ = false;
};

}  // namespace platform::sdl
