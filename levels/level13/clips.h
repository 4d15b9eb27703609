// Level 13's scene clips as declarations of their behaviours: those of the views and those that live in
// the inspection panels.
#pragma once

#include <vector>

#include "room/behaviours.h"

namespace levels::level13 {

std::vector<room::NamedProp> viewClips();
std::vector<room::NamedProp> panelClips();
// Every clip class of the room.
std::vector<room::NamedProp> allClips();

}  // namespace levels::level13
