// Level 11's scene clips as declarations of their behaviours: those of the views and those that live in
// the inspection panels.
#pragma once

#include <vector>

#include "room/behaviours.h"

namespace levels::level13 {

std::vector<room::NamedProp> viewClips();
std::vector<room::NamedProp> panelClips();
// Every clip class of the room.
std::vector<room::NamedProp> allClips();
// The rod box, whose class level 12 places too (as its remote's cupboard).
room::NamedProp rodBox();

}  // namespace levels::level13
