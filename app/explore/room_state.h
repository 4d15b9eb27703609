// What decides a room's future, read generically from the room framework, the display tree below the
// room and the room's share of the scheduler, as one number: two moments with the same number are one
// state of the room. Nothing here knows a room; nothing a room declares is for it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/headless_game.h"
#include "engine/runtime.h"

namespace app::explore {

// The room's state: the screen, the room's flags, bar, held item, view, back stack and panels, every
// clip below it (frame, playing, look, place, text, whether it takes presses), its timers by time
// left and by the code that started them, its tweens by time left, its stage listeners, and the phase
// of the display tick while any of its clips plays. Left out on purpose: the shell's clocks and
// dialogs (time played decides nothing in a room) and the random source (a player meets every deal).
std::uint64_t roomState(HeadlessGame& game);

// What the room has achieved, apart from where the player stands and looks: the screen, the room's
// flags and which items the bar holds (not where, nor which is held).
std::uint64_t roomProgress(HeadlessGame& game);

// The next instant at which something the room scheduled happens (a timer of one of its clips, a tween
// end, a display tick while one of its clips plays or listens to ticks); nothing when the room waits
// for the player alone.
std::optional<engine::Millis> nextRoomEvent(HeadlessGame& game);

}  // namespace app::explore
