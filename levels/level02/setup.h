// The declaration of level 2's room, table by table: its flags, its two walls and twenty-two close-ups
// with their restore rules, and its four inspection panels.
#pragma once

#include <vector>

#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level02 {

inline constexpr int kLevel = 2;
inline constexpr int kItems = 16;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::Panel> panels();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level02
