// A whole game on the shell's scene data with recording fakes and virtual time, for the shell's tests:
// start it, play it through real hit testing, and look at what the fakes saw.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "shell/fakes/event_loop.h"
#include "shell/fakes/services.h"
#include "shell/shell.h"

namespace shell::test {

// The bytes the test level server serves as the package of a level 14..18; the test settings carry
// their (fake) digests.
std::vector<std::uint8_t> packageBytes(int level);
Settings testSettings();
// The shell's scene file and the stand-in rooms, loaded into `library`; load errors fail the test.
void loadShellScenes(engine::SceneLibrary& library, const std::vector<std::string>& extraFiles = {});

class ShellTest : public ::testing::Test {
  protected:
    ShellTest();
    void TearDown() override;

    // Creates the game and puts it on the stage, on its loading screen.
    void start();
    // The loading screen's 100 frames and its second's wait, ending on the title.
    void startToTitle();
    void toLevelSelect();
    // From the level select: tap the tile of `level` and let the level start.
    void startLevel(int level);

    // Moves virtual time on, running what the services posted in between, as the event thread would.
    void advance(engine::Millis ms);
    // Press and release at the centre of a shown clip (dotted path below the root); fails when the
    // press would hit something else there.
    void tap(const std::string& path);
    void back();
    engine::Clip& clip(const std::string& path);
    bool shown(const std::string& path);
    std::string screen() const { return root->currentLabel(); }

    engine::SceneLibrary library;
    fakes::ManualEventLoop loop;
    fakes::FakeServices fakes{loop};
    Services services = fakes.services();
    Settings settings = testSettings();
    std::unique_ptr<engine::Runtime> runtime;
    Mainclass* root = nullptr;
    bool expectErrors = false;
};

}  // namespace shell::test
