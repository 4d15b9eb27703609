// Level 5's scene clips as declarations of their behaviours: the chains that follow an item's use, the
// pick-ups and their twins on the wall, the clue buttons, the shake, the hole, the lights, the door.
#pragma once

#include <vector>

#include "room/behaviours.h"

namespace levels::level05 {

// The clips of the views and of the two item panels.
std::vector<room::NamedProp> viewClips();
// The clips that follow the lights, among the views' light-state children.
std::vector<room::NamedProp> lightClips();
// Every clip class of the room.
std::vector<room::NamedProp> allClips();

}  // namespace levels::level05
