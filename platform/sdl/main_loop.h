// The window program's loop: it sleeps until the runtime's next deadline or the next input, moves the
// game clock on from real time, turns input into the game's pointer, key and lifecycle notices, and
// draws a frame only when the picture changed (or the window needs it again), so a still view costs
// nothing but the wake-ups its timers ask for.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime.h"
#include "platform/sdl/accelerometer.h"
#include "platform/sdl/advert_overlay.h"
#include "platform/sdl/input.h"
#include "platform/sdl/lifecycle.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window.h"

namespace platform::sdl {

// Saves the first frame drawn while the stage's "root" shows `screen` (any frame when empty), then
// ends the program: how a screenshot of a screen is taken without a person at the window.
struct Screenshot {
    std::string path;
    std::string screen;
};

struct LoopParts {
    engine::Runtime& runtime;
    Window& window;
    TextCache& text;
    WindowLifecycle& lifecycle;
    shell::Sound& sound;
    std::function<void()> drainPosted;  // hands tasks posted from other threads to the runtime
    AdvertOverlay& adverts;
    SensorAccelerometer* sensor;  // null when the machine has none
    // Work that need not delay the first picture, done once it is on the screen; false ends the
    // program with a failure.
    std::function<bool()> afterFirstFrame;
};

class MainLoop {
  public:
    explicit MainLoop(LoopParts parts, std::optional<Screenshot> screenshot = std::nullopt);
    // Runs until the game quits; the process's exit status.
    int run();

  private:
    engine::Millis now() const;
    void handle(const SDL_Event& event);
    void close();
    // Draws and presents when the picture differs from the one on the screen.
    void drawFrame();
    void updateCursor();
    bool screenshotDue() const;
    bool saveScreenshot(const StageView& view);

    LoopParts p_;
    std::optional<Screenshot> screenshot_;
    SceneRenderer renderer_;
    InputTranslator input_;
    Uint64 start_;
    int status_ = 0;
    // What the window shows now; none before the first frame and after the window lost its picture.
    struct Shown {
        StageView view;
        AdvertOverlay::Shown adverts;
    };
    std::optional<Shown> shown_;
};

}  // namespace platform::sdl
