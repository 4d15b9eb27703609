// The whole game without a window: every class registered, fake services, virtual time, and the
// progress store in the real file format over a file system in memory. The headless player, the soak
// runs and the benchmarks all play through this; unless told otherwise it checks the game's invariants
// after every turn and every save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_event_loop.h"
#include "app/memory_file_system.h"
#include "app/player/player.h"
#include "app/soak/invariants.h"
#include "app/verified_store.h"
#include "engine/runtime.h"
#include "platform/module_loader.h"
#include "shell/fakes/services.h"
#include "shell/mainclass.h"

namespace app {

class HeadlessGame : public player::Probe {
  public:
    struct Options {
        bool checkInvariants = true;
        // A level package served for levels 14 to 18 and loaded for real; empty: the level server has
        // none, and those levels never arrive.
        std::vector<std::uint8_t> package;
    };

    HeadlessGame(const engine::SceneLibrary& library, std::uint64_t seed, shell::Settings settings)
        : HeadlessGame(library, seed, std::move(settings), Options()) {}
    HeadlessGame(const engine::SceneLibrary& library, std::uint64_t seed, shell::Settings settings,
                 Options options);
    ~HeadlessGame() override;

    // Puts the root on the stage: the game starts on its loading screen.
    void start();

    engine::Runtime& runtime() { return run_->runtime; }
    // The recording services of this run; the game's progress store is not among them (see above).
    shell::fakes::FakeServices& fakes() { return run_->fakes; }
    shell::Mainclass* root() const;

    std::string screen() const override;
    engine::Clip* room() const override;
    std::optional<long> flag(const std::string& name, std::string& why) const override;
    void sensor() override;
    bool onWall() const override;
    engine::Clip* backButton() const override;
    bool quitRequested() const override;
    bool dependsOnPlayTime(const player::Command& expectation) const override;
    void saveChance() override { run_->savedRandom = run_->fakes.random; }
    void restoreChance() override { run_->fakes.random = run_->savedRandom; }
    // A new run of the game with fresh services, started on its loading screen; only the saved
    // progress is carried over, read back from its file.
    engine::Runtime* restart() override;

  private:
    // Everything one run of the game is made of; destroyed whole when the game quits.
    struct Run {
        Run(const engine::SceneLibrary& library, std::uint64_t seed, const shell::Settings& settings,
            MemoryFileSystem& files, bool realLoader, bool checkInvariants);
        ~Run();

        engine::Runtime runtime;
        EngineEventLoop loop;
        shell::fakes::FakeServices fakes;  // all but the store, and the loader when a package is served
        platform::MemfdModuleLoader loader;
        VerifiedStore store;
        shell::Services services;
        soak::Invariants invariants;
        shell::fakes::SeededRandom savedRandom;
    };

    const engine::SceneLibrary& library_;
    std::uint64_t seed_;
    shell::Settings settings_;
    Options options_;
    MemoryFileSystem files_;  // the device's disk: it outlives every run
    std::unique_ptr<Run> run_;
};

}  // namespace app
