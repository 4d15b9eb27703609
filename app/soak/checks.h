// The game's invariants, one function per topic. Each adds a line to `faults` for every rule that does
// not hold at this moment, and adds nothing when all is well.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "room/room.h"
#include "shell/mainclass.h"
#include "shell/services.h"

namespace app::soak {

using Faults = std::vector<std::string>;

// The bar: taken slots form one run from slot 1 (over the slots the free-slot search covers, and only
// where the room's removals keep no gaps), a slot and its item name each other, no item sits in two
// slots, and the held item is one of the bar's items or none.
void checkInventory(const room::Room& room, Faults& faults);

// At most one level clock runs, and no clock handle names a timer that is gone.
void checkClocks(shell::Mainclass& root, engine::Runtime& runtime, Faults& faults);

// The stage holds the root alone; the root stands on one screen (it plays only through its loading
// frames); the level host holds at most one level, and a built-in room is on the stage only there.
void checkScreens(const shell::Mainclass& root, const engine::Runtime& runtime, Faults& faults);

// Every timer, tween and stage listener that belongs to a clip belongs to one on the stage.
void checkOwners(engine::Runtime& runtime, Faults& faults);

// A save read back gives what was written, and both agree with what the root holds in memory.
void checkSavedProgress(const shell::Mainclass& root, const shell::ProgressStore& written,
                        const shell::ProgressStore& readBack, Faults& faults);

}  // namespace app::soak
