// The whole game booted for a test as the app puts it together (every class registered, the services'
// event loop on the game's clock), with recording fakes for the services and virtual time. A test
// plays it through real hit testing and fails on every runtime error the game reports.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "room/room.h"
#include "shell/fakes/services.h"
#include "shell/mainclass.h"

namespace app::test {

// A scene file of the game's own scene folder.
std::string sceneFile(const std::string& name);
// Loads the files (full paths), then the scene texts, into `library`; every load error fails the test.
void loadScenes(engine::SceneLibrary& library, const std::vector<std::string>& files,
                const std::vector<std::string>& texts = {});
// Empty settings but for walkthrough links that name their level ("https://video.test/" + n).
shell::Settings testSettings();

class GameTest : public ::testing::Test {
  protected:
    GameTest();
    ~GameTest() override;
    // The running game's runtime errors fail the test, unless it expects errors.
    void TearDown() override;

    // Ends the running game, if any, and boots a fresh one over a fresh `library` loaded from these files
    // and texts (see loadScenes), with `settings` and new fakes whose random source starts at `seed`.
    void boot(const std::vector<std::string>& files, const std::vector<std::string>& texts = {},
              std::uint64_t seed = 1);
    // Takes the running game down, clips first; its runtime errors fail the test as at tear-down.
    void endGame();

    engine::Runtime& runtime() const;
    shell::fakes::FakeServices& fakes() const;
    // The services' event loop, for a real service a test puts in place of a fake.
    shell::EventLoop& loop() const;
    // For answers from other threads: waits until one is queued for the game or the time is up.
    bool waitForPosted(std::chrono::milliseconds timeout);

    // Puts the root on the stage: the game starts on its loading screen.
    void start();
    // Starts the game and sends the root straight to its level host with `level` chosen; returns once
    // the host has built the room.
    void enterLevel(int level);
    // Why the level host runs no room for `level`, in words, with what the game reported.
    std::string whyNoRoom(int level);
    // Moves virtual time on; what the services post meanwhile runs on the way, as on the event thread.
    void advance(engine::Millis ms);

    // The room the level host runs. Throws (the test fails there) when none runs or it is no R.
    template <class R = room::Room>
    R& runningRoom() {
        R* r = root ? dynamic_cast<R*>(root->bgClip.get()) : nullptr;
        if (!r) throw std::logic_error("no room of that class is running");
        return *r;
    }

    // Where a player presses a clip: the centre of its own area, or of its stage bounds when it has none.
    engine::Point centreOf(const engine::Clip& c) const;
    // Whether a press at the clip's centre lands on it or on a clip within it.
    bool reaches(const engine::Clip& c) const;
    // Moves the pointer to the clip's centre, presses and releases there; returns whether the press
    // reached the clip (false: something else lay on top and took it).
    bool tapClip(engine::Clip& c);

    engine::SceneLibrary library;
    shell::Settings settings = testSettings();
    shell::Mainclass* root = nullptr;
    bool expectErrors = false;

  private:
    struct Run;
    Run& run() const;
    void failOnRuntimeErrors();

    std::unique_ptr<Run> run_;
};

}  // namespace app::test
