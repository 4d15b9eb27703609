// A game with the shell's root, the widgets and the fixture rooms, on recording fakes and virtual time:
// open a level's room through the level host, enter a close-up and play its widget by real hit testing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime.h"
#include "room/room.h"
#include "shell/fakes/event_loop.h"
#include "shell/fakes/services.h"
#include "shell/shell.h"
#include "widgets/row.h"

namespace widgets::test {

// Every widget class of the game: the rows of the levels' folders and of the placement table.
std::vector<WidgetRow> everyRow();

class WidgetTest : public ::testing::Test {
  protected:
    explicit WidgetTest(std::uint64_t seed = 1);
    void TearDown() override;

    // Starts the level's fixture room on the level host; its wall is shown and the level started.
    room::Room& openLevel(int level);
    void enter(const std::string& view);

    engine::Clip& clip(const std::string& path);  // below the room
    int frame(const std::string& path) { return clip(path).currentFrame(); }
    // Press and release (a click) at the centre of a shown clip, through the stage's hit testing; the
    // test fails when something else would take the press there.
    void tap(const std::string& path);
    // Turns a dial with taps until it shows `target`, or until a solve has taken it off the screen.
    void turnTo(const std::string& path, int target);
    void advance(engine::Millis ms) { runtime->advance(ms); }
    // Runs set-up code as one turn, as input and timers run.
    template <class F>
    void turn(F&& fn) {
        runtime->turn(std::forward<F>(fn));
    }

    bool flag(const std::string& name) const { return room->isSet(name); }
    void setFlag(const std::string& name) { room->setFlag(name); }
    // Interstitial calls so far: every one either shows an advert or asks for one.
    int adverts() const;
    bool inBar(int item) const { return room->inventory().slotOf(item).has_value(); }
    void giveItem(int item);

    engine::SceneLibrary library;
    shell::fakes::ManualEventLoop loop;
    shell::fakes::FakeServices fakes;
    shell::Services services;
    shell::Settings settings;
    std::unique_ptr<engine::Runtime> runtime;
    shell::Mainclass* root = nullptr;
    room::Room* room = nullptr;
    bool expectErrors = false;
};

}  // namespace widgets::test
