// Level 10 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host and plays it through real hit testing, step by step of the road.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "room/room.h"
#include "shell/fakes/event_loop.h"
#include "shell/fakes/services.h"
#include "shell/shell.h"

namespace levels::level10::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level10Test : public ::testing::Test {
  protected:
    Level10Test();
    void TearDown() override;

    // Through the level host, with level 10 chosen; returns once the room has started.
    void startLevel();
    void advance(engine::Millis ms);
    // Advances display frames one at a time until `done` holds (at most `limit` frames).
    template <class F>
    bool advanceUntil(F done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) advance(tick());
        return done();
    }
    engine::Millis tick() const { return runtime->tickInterval(); }

    room::Room& room();
    // A clip below the room by dotted path; a missing one fails the test.
    engine::Clip& clip(const std::string& path);
    bool exists(const std::string& path);
    bool shown(const std::string& path);
    int frame(const std::string& path) { return clip(path).currentFrame(); }
    int flag(std::string_view name) { return room().flag(name); }
    std::string view() { return room().currentView(); }
    // Press and release at the centre of a clip below the room, as a player would; true when the press
    // reached that clip (false: something else lay on top, and took the press).
    bool tap(const std::string& path);
    // The interstitial calls so far.
    int interAds() const;

    // --- the road, through real taps -------------------------------------------------------------
    // From wherever the room stands, back to the wall and on to `label` the way a player would go.
    void visit(const std::string& label);
    void select(int item);
    void use(int item, const std::string& target);
    void take(const std::string& thing);
    // Opens an item's panel and lets it slide in; closes it and lets it slide out.
    void openPanel(int item);
    void closePanel(int panel);

    // --- the widgets, solved through taps on their controls ----------------------------------------
    void solveSwapTiles(const std::string& board);
    void solveCountingLock(const std::string& lock, const std::vector<int>& targets);
    void solveStepWindows(const std::string& widget);
    void solveBandPairs(const std::string& widget);

    engine::SceneLibrary library;
    shell::fakes::ManualEventLoop loop;
    shell::fakes::FakeServices fakes{loop, 7};
    shell::Services services = fakes.services();
    shell::Settings settings;
    std::unique_ptr<engine::Runtime> runtime;
    shell::Mainclass* root = nullptr;
    bool expectErrors = false;
};

}  // namespace levels::level10::test
