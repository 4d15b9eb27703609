// The moves a player has in a room as it stands, each as a line of the player's script language so
// that a road of moves is a script that replays it: wait for the room's next scheduled happening, a
// press on each clip of the room a press reaches, the device's back key, and drags from a clip whose
// press starts one.
#pragma once

#include <string>
#include <vector>

#include "app/headless_game.h"
#include "app/player/player.h"

namespace app::explore {

struct Move {
    std::string line;
    engine::Clip* press = nullptr;  // the clip a press move presses
};

// In a fixed order (the wait, the presses in tree order, the back key), so the search is repeatable.
std::vector<Move> movesFrom(HeadlessGame& game, const player::Player& player);

// Presses the clip as `tap` does and, when the press starts a drag (one of the room's clips listens to
// pointer moves on the whole stage while the pointer is down), gives the drags a player could make:
// to the centre of each other shown clip of the clip that listens. The press is released in the same
// place, so what it did is the move's own effect.
std::vector<std::string> pressAndFindDrags(HeadlessGame& game, const player::Player& player,
                                           engine::Clip& clip);

}  // namespace app::explore
