// Level 10's scene clips as declarations of their behaviours: those of the views and those that live in
// the inspection panels.
#pragma once

#include <vector>

#include "room/behaviours.h"

namespace levels::level10 {

std::vector<room::NamedProp> viewClips();
std::vector<room::NamedProp> panelClips();
// The clue clip of the colour chart, whose behaviour level 13's count card shares.
room::NamedProp chartClue();
// Every clip class of the room.
std::vector<room::NamedProp> allClips();

}  // namespace levels::level10
