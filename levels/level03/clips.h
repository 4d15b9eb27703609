// Level 3's scene clips as declarations of their behaviours: the rods and their wall copies, the lace
// frame, the props that open and offer what they hold, the drawers, the shoes of the boot panels, the
// code box, the door that takes the key and the exit door.
#pragma once

#include <vector>

#include "room/behaviours.h"

namespace levels::level03 {

std::vector<room::NamedProp> allClips();

}  // namespace levels::level03
