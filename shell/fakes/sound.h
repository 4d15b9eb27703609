// A silent sound service that records what the game asked of it.
#pragma once

#include <string>
#include <vector>

#include "shell/services.h"

namespace shell::fakes {

class RecordingSound final : public Sound {
  public:
    void playTune() override {
        calls_.emplace_back("playTune");
        tunePlaying_ = true;
    }
    void stopAll() override {
        calls_.emplace_back("stopAll");
        tunePlaying_ = false;
    }

    // Whether the tune would be heard now.
    bool tunePlaying() const { return tunePlaying_; }
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  private:
    std::vector<std::string> calls_;
    bool tunePlaying_ = false;
};

}  // namespace shell::fakes
