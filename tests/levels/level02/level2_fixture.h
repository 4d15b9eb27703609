// Level 2 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host and plays it through real hit testing, step by step of the road.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "levels/level02/esc_level2.h"
#include "shell/fakes/event_loop.h"
#include "shell/fakes/services.h"
#include "shell/shell.h"

namespace levels::level02::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level2Test : public ::testing::Test {
  protected:
    Level2Test();
    void TearDown() override;

    // Through the level host, with level 2 chosen; returns once the room has started.
    void startLevel();
    void advance(engine::Millis ms);

    escLevel2& room();
    // A clip below the room by dotted path; a missing one fails the test.
    engine::Clip& clip(const std::string& path);
    bool shown(const std::string& path);
    int frame(const std::string& path) { return clip(path).currentFrame(); }
    int flag(std::string_view name) { return room().flag(name); }
    std::string view() { return room().currentView(); }
    // Press and release at the centre of a clip below the room, as a player would; true when the press
    // reached that clip (false: something else lay on top and took it, or nothing was there).
    bool tap(const std::string& path);
    int interAds() const;
    // The items in slots 1, 2 ... up to the first empty slot.
    std::vector<int> bar();

    // --- the road, through real taps -------------------------------------------------------------
    // From wherever the room stands, back to a wall and on to `label` the way a player would go.
    void visit(const std::string& label);
    void select(int item);
    // Selects the item, then presses the target.
    void use(int item, const std::string& target);
    void take(const std::string& thing);
    // Opens an item's panel from the bar and closes it again.
    void readPanel(int item, int panel);
    // Taps each dial of a counting lock until it shows its target, the last one last.
    void solveLock(const std::string& lock, const std::string& prefix, const std::vector<int>& targets);
    // The road's steps in order, from the start up to (and not including) `step`.
    void playUpTo(const std::string& step);

    engine::SceneLibrary library;
    shell::fakes::ManualEventLoop loop;
    shell::fakes::FakeServices fakes{loop, 7};
    shell::Services services = fakes.services();
    shell::Settings settings;
    std::unique_ptr<engine::Runtime> runtime;
    shell::Mainclass* root = nullptr;
};

}  // namespace levels::level02::test
