// A game on the shell's scene data and test-only rooms, with recording fakes and virtual time: the room
// tests start a room through the real level host and play it through real hit testing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "room/room.h"
#include "shell/fakes/event_loop.h"
#include "shell/fakes/services.h"
#include "shell/shell.h"

namespace room::test {

class RoomTest : public ::testing::Test {
  protected:
    RoomTest();
    void TearDown() override;

    // Loads the shell's scenes with these fixture files (under tests/room/scenes) and scene texts.
    void load(const std::vector<std::string>& files, const std::vector<std::string>& texts = {});
    // Registers a room class under "escLevel" + level.
    void registerRoom(int level, std::function<std::shared_ptr<engine::Clip>(const engine::ClipInit&)> make);
    // Starts the game, sends the root to its level host with `level` chosen and lets the room start.
    void startRoom(int level);

    void advance(engine::Millis ms);
    Room& room();
    // A clip below the room by dotted path; a missing one fails the test.
    engine::Clip& clip(const std::string& path);
    bool shown(const std::string& path);
    // Press and release at the centre of a clip below the room. Returns whether the press reached it
    // (true) or something else lay on top (false, nothing is pressed then).
    bool tap(const std::string& path);
    void press(const std::string& path);  // press-down only
    engine::Point centreOf(engine::Clip& c) const;
    std::string view() { return room().currentView(); }

    engine::SceneLibrary library;
    shell::fakes::ManualEventLoop loop;
    shell::fakes::FakeServices fakes{loop};
    shell::Services services = fakes.services();
    shell::Settings settings;
    std::unique_ptr<engine::Runtime> runtime;
    shell::Mainclass* root = nullptr;
    bool expectErrors = false;
};

}  // namespace room::test
