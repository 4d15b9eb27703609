// An application lifecycle that records the game's requests and lets a test send the app to the
// background and back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/services.h"

namespace shell::fakes {

class RecordingLifecycle final : public Lifecycle {
  public:
    void onActivate(std::function<void()> fn) override { activate_ = std::move(fn); }
    void onDeactivate(std::function<void()> fn) override { deactivate_ = std::move(fn); }
    void keepScreenAwake() override { calls_.emplace_back("keepScreenAwake"); }
    void alignStageTopLeft() override { calls_.emplace_back("alignStageTopLeft"); }
    void scaleStageExactFit() override { calls_.emplace_back("scaleStageExactFit"); }
    void enterFullScreen() override { calls_.emplace_back("enterFullScreen"); }
    void quit() override {
        calls_.emplace_back("quit");
        quitRequested_ = true;
    }

    // Send the notices as the device would; nothing happens while the game does not listen.
    void activate() {
        if (activate_) activate_();
    }
    void deactivate() {
        if (deactivate_) deactivate_();
    }
    bool listening() const { return activate_ || deactivate_; }

    const std::vector<std::string>& calls() const { return calls_; }
    bool quitRequested() const { return quitRequested_; }

  private:
    std::function<void()> activate_;
    std::function<void()> deactivate_;
    std::vector<std::string> calls_;
    bool quitRequested_ = false;
};

}  // namespace shell::fakes
