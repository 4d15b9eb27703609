#include "platform/sdl/main_loop.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/sdl/png.h"

namespace platform::sdl {

using Kind = InputAction::Kind;

namespace {

constexpr engine::Millis kLongestSleep = 1000;

}  // namespace

MainLoop::MainLoop(LoopParts parts, std::optional<Screenshot> screenshot)
    : p_(parts),
      screenshot_(std::move(screenshot)),
      renderer_(parts.window.renderer(), parts.text),
      start_(SDL_GetTicks64()) {}

engine::Millis MainLoop::now() const { return static_cast<engine::Millis>(SDL_GetTicks64() - start_); }

int MainLoop::run() {
    bool changed = true;
    while (!p_.lifecycle.quitRequested()) {
        p_.drainPosted();
        engine::Millis when = 0;
        const engine::Millis time = now();
        // Whatever comes due may change the picture; a quiet second passing does not.
        if (p_.runtime.nextDeadline(when) && when <= time) changed = true;
        p_.runtime.advanceTo(time);
        if (changed) drawFrame();
        changed = false;
        if (p_.lifecycle.quitRequested()) break;
        if (shown_ && p_.afterFirstFrame && !std::exchange(p_.afterFirstFrame, nullptr)()) {
            status_ = 1;
            close();
            break;
        }

        // Nothing due means nothing changes until input arrives. Even then the loop looks up once a
        // second: SDL turns an interrupt or termination signal into a quit event only when it next
        // gathers events, and a wait without end would never get there.
        engine::Millis timeout = kLongestSleep;
        if (p_.runtime.nextDeadline(when))
            timeout = std::clamp<engine::Millis>(when - now(), 0, kLongestSleep);
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(timeout))) continue;
        changed = true;
        // Input is handled at the time it arrives, after whatever was due before it.
        p_.runtime.advanceTo(now());
        handle(event);
        while (!p_.lifecycle.quitRequested() && SDL_PollEvent(&event)) handle(event);
    }
    return status_;
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_SENSORUPDATE) {
        if (p_.sensor) p_.runtime.turn([&] { p_.sensor->handle(event.sensor); });
        return;
    }
    const InputAction action = input_.translate(event, p_.window.view());
    switch (action.kind) {
        case Kind::PointerDown:
            if (!p_.adverts.takes(action)) p_.runtime.pointerDown(action.stage);
            break;
        case Kind::PointerMove:
            if (!p_.adverts.takes(action)) p_.runtime.pointerMove(action.stage);
            break;
        case Kind::PointerUp:
            if (!p_.adverts.takes(action)) p_.runtime.pointerUp(action.stage);
            break;
        case Kind::Back: {
            bool prevented = false;
            p_.runtime.keyDown(engine::Key::Back, &prevented);
            // Left to the system, the back key closes the app.
            if (!prevented) close();
            break;
        }
        case Kind::ToggleFullScreen:
            p_.window.toggleFullScreen();
            break;
        case Kind::Activate:
            p_.runtime.turn([&] { p_.lifecycle.activated(); });
            break;
        case Kind::Deactivate:
            p_.runtime.turn([&] { p_.lifecycle.deactivated(); });
            break;
        case Kind::Close:
            close();
            break;
        case Kind::Redraw:
            shown_.reset();
            break;
        case Kind::None:
            break;
    }
}

// Closing the window ends the game as the exit dialog's "yes" does.
void MainLoop::close() {
    p_.sound.stopAll();
    p_.lifecycle.quit();
}

void MainLoop::drawFrame() {
    const StageView view = p_.window.view();
    const AdvertOverlay::Shown adverts = p_.adverts.shown();
    const bool repainted = renderer_.repaint(p_.runtime);
    const bool same = shown_ && shown_->view == view && shown_->adverts == adverts;
    if (!repainted && same && !screenshotDue()) {
        updateCursor();
        return;
    }
    shown_ = Shown{view, adverts};
    renderer_.draw(view);
    p_.adverts.draw(renderer_, view);
    // The picture must be read before it is presented, after which the back buffer is undefined.
    if (screenshotDue()) {
        if (!saveScreenshot(view)) status_ = 1;
        screenshot_.reset();
        close();
    }
    SDL_RenderPresent(p_.window.renderer());
    p_.text.endFrame();
    updateCursor();
}

void MainLoop::updateCursor() {
    p_.window.setHandCursor(!p_.adverts.covering() &&
                            art::pressReachesListener(p_.runtime.hitTest(p_.runtime.pointer())));
}

bool MainLoop::screenshotDue() const {
    if (!screenshot_) return false;
    if (screenshot_->screen.empty()) return true;
    const engine::Clip* root = p_.runtime.stage().child("root");
    return root && root->currentLabel() == screenshot_->screen;
}

bool MainLoop::saveScreenshot(const StageView& view) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(view.outputWidth) * view.outputHeight * 4);
    if (SDL_RenderReadPixels(p_.window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             view.outputWidth * 4) != 0) {
        std::cerr << "plumbrook: cannot read the window for the screenshot: " << SDL_GetError() << '\n';
        return false;
    }
    const std::vector<std::uint8_t> png = encodePng(view.outputWidth, view.outputHeight, pixels);
    std::string error = png.empty() ? "out of memory while encoding " + screenshot_->path : "";
    if (png.empty() || !writeFile(screenshot_->path, png, error)) {
        std::cerr << "plumbrook: " << error << '\n';
        return false;
    }
    return true;
}

}  // namespace platform::sdl
