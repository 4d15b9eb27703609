// The declarations of level 1's scene clips (the panels' targets, the props that animate and offer
// items, the wall's twins, the door that ends the level), by symbol.
#pragma once

#include <vector>

#include "room/behaviours.h"

namespace levels::level01 {

std::vector<room::NamedProp> allClips();

}  // namespace levels::level01
