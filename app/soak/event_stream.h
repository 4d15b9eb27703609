// The monkey's events: a seeded stream of what a player could do next to the game as it stands, each as
// a line of the player's script language. Mostly presses on something that reacts to them, then stray
// presses, drags, waits of any length, the back key and the exit dialog's answers, shakes, and a
// restart after the game quit. Headed for a level, it finds its way there through the screens whenever
// play has led elsewhere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "app/headless_game.h"
#include "app/player/player.h"

namespace app::soak {

class EventStream {
  public:
    // `level` 0 roams wherever play leads; 1 to 18 heads for that level. `built` says which built-in
    // levels this game has: the tiles of the others are never pressed (starting one is an error).
    EventStream(std::uint64_t seed, int level, std::function<bool(int)> built);

    std::string next(HeadlessGame& game, const player::Player& player);
    // One step of the way to the level from wherever play stands, with no chance in it; nothing when
    // no step leads on from here.
    std::optional<std::string> findTheLevel(HeadlessGame& game, const player::Player& player);
    // The level headed for is shown.
    bool inTheLevel(HeadlessGame& game) const;

  private:
    struct Target {
        engine::Clip* clip;
        engine::Point point;
    };

    std::optional<std::string> answerExitDialog(HeadlessGame& game, const player::Player& player);
    std::string anyEvent(HeadlessGame& game, const player::Player& player);
    std::optional<std::string> pressNamed(const player::Player& player, const std::string& name);
    std::optional<Target> somethingPressable(HeadlessGame& game, const player::Player& player);
    engine::Point anyPoint(engine::Runtime& runtime);
    bool startsNoBuiltLevel(const engine::Clip* hit) const;
    std::string waitLine();

    double uniform();                   // [0, 1)
    long between(long low, long high);  // low .. high
    bool chance(double p) { return uniform() < p; }

    std::mt19937_64 random_;
    int level_;
    std::function<bool(int)> built_;
};

// A stage point as the script language writes it, exactly: parsing it gives the same doubles.
std::string pointText(engine::Point p);

}  // namespace app::soak
