// The ten lockers that the widgets open and the room's own locks (the rocket, the cycle): the locker rule
// applied to the views that show a locker or one of its copies.
#pragma once

#include <string>
#include <vector>

#include "room/setup.h"

namespace levels::level04 {

// Adds the locker rule of every locker and copy that the view shows to its restore lines and buttons.
void addLockers(room::View& view);

}  // namespace levels::level04
