// The whole game without a window: every class registered, fake services, virtual time. The headless
// player, the soak runs and the benchmarks all play through this.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/engine_event_loop.h"
#include "app/player/player.h"
#include "engine/runtime.h"
#include "shell/fakes/services.h"
#include "shell/mainclass.h"

namespace app {

class HeadlessGame : public player::Probe {
public:
    HeadlessGame(const engine::SceneLibrary& library, std::uint64_t seed, shell::Settings settings);
    ~HeadlessGame() override;

    // Puts the root on the stage: the game starts on its loading screen.
    void start();

    engine::Runtime& runtime() { return runtime_; }
    shell::fakes::FakeServices& fakes() { return fakes_; }
    shell::Mainclass* root() const;

    std::string screen() const override;
    engine::Clip* room() const override;
    std::optional<long> flag(const std::string& name, std::string& why) const override;
    void sensor() override;

private:
    engine::Runtime runtime_;
    EngineEventLoop loop_;
    shell::fakes::FakeServices fakes_;
    shell::Services services_;
    shell::Settings settings_;
};

}  // namespace app
