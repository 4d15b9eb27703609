// A built level in the whole game as it ships: every scene file of the game's scene folder, the shell,
// the framework and the widgets, recording fakes and virtual time. The level tests start their rooms
// through it, reach a later state by playing the level's walkthrough up to a marked line, and play on
// through real hit testing.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/player/player.h"
#include "room/level_entry.h"
#include "tests/room/room_fixture.h"

namespace levels::test {

// What the headless player asks of a test's game (its root), for a test that plays script lines itself.
class GameProbe : public player::Probe {
  public:
    explicit GameProbe(shell::Mainclass*& root) : root_(root) {}
    std::string screen() const override;
    engine::Clip* room() const override;
    std::optional<long> flag(const std::string& name, std::string& why) const override;

  private:
    shell::Mainclass*& root_;
};

// Every scene file the game loads, in its load order.
std::vector<std::string> sceneFiles();

class LevelTest : public room::test::RoomTest {
  protected:
    // Boots the whole game with the random source at `seed`.
    void bootGame(std::uint64_t seed = 7) { boot(sceneFiles(), {}, seed); }
    // Through the level host with `level` chosen, then `settle` ms of the room's own time; the room's
    // start must have run by then. The default is longer than any generation's delay before its start.
    void startLevel(int level, engine::Millis settle = 200);
    // From the game's start, every line of the walkthrough before the first line that begins with
    // `mark` (one of its comment lines); the level must be running there.
    void playTo(const std::string& walkthrough, const std::string& mark);

    // --- the player's moves through real taps, each of which must reach what it presses -------------
    // The item's icon in the bar, by the names of the room's generation.
    std::string icon(int item);
    void select(int item);
    // The item must be held once selected; the thing must be gone once taken.
    void use(int item, const std::string& target);
    void take(const std::string& thing);
    // Selects an item and lets its panel slide in; presses a close button and lets the panel slide out.
    void openPanel(int item);
    void closePanel(const std::string& close);
    // For the next `ms` ms, looked at every 100 ms: the room's blocker is shown and a press on its back
    // button reaches nothing; `what` names the run in a failure.
    void expectBlockedFor(engine::Millis ms, const std::string& what = "");
    // A run's end: the room shows `view` with its blocker down; with none, the level is over and its
    // complete page shown.
    void expectRunEndedIn(const char* view);

    // --- what the road would have brought ---------------------------------------------------------
    // As if the things had been picked up, in this order.
    void give(std::initializer_list<int> items);
    // The items in slots 1 to 30, 0 for an empty slot, up to the last taken one.
    std::vector<int> bar();
};

// A test's name made of the letters and digits of a walkthrough's marked line, for tests parameterised
// by marks ("# The door's button": "Thedoorsbutton").
std::string markName(const ::testing::TestParamInfo<const char*>& info);

}  // namespace levels::test
