// The game on the shell's scene data and test-only rooms, with recording fakes and virtual time: the room
// tests start a room through the real level host and play it through real hit testing. The level tests
// play their rooms through the same helpers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "room/room.h"
#include "tests/support/game_fixture.h"

namespace room::test {

class RoomTest : public app::test::GameTest {
  protected:
    // Boots the game on the shell's scenes with these fixture files (under tests/room/scenes) and scene
    // texts.
    void load(const std::vector<std::string>& files, const std::vector<std::string>& texts = {});
    // Boots the game on the test-only room of the generation that `level` plays (generation_rooms.h),
    // its declaration changed by `adjust` where given; a level without one fails the test.
    void loadGenerationRoom(int level, const std::function<void(RoomSetup&)>& adjust = {});
    // Registers a room class under "escLevel" + level.
    void registerRoom(int level, std::function<std::shared_ptr<engine::Clip>(const engine::ClipInit&)> make);
    // Starts the game, sends the root to its level host with `level` chosen and lets the room start.
    void startRoom(int level);

    Room& room() { return runningRoom(); }
    // A clip below the room by dotted path; a missing one fails the test.
    engine::Clip& clip(const std::string& path);
    bool shown(const std::string& path);
    int frame(const std::string& path) { return clip(path).currentFrame(); }
    int flag(std::string_view name) { return room().flag(name); }
    std::string view() { return room().currentView(); }
    // Press and release at the centre of a clip below the room. Returns whether the press reached it
    // (true) or something else lay on top (false, and that took the press).
    bool tap(const std::string& path);
    void press(const std::string& path);  // press-down only
    // The stage in stage coordinates, and whether the clip lies wholly outside it.
    engine::Rect stageRect() const;
    bool offStage(const engine::Clip& c) const;
    // A failure headed by `where` for each child a player cannot press as meant and each clip the room
    // parks that shows on the stage (pressables.h).
    void expectPressables(const std::string& where);
    // The interstitial calls so far: requests and shows, ready or not.
    int interstitials() const;
};

}  // namespace room::test
