// The declaration of level 6's room, table by table: its flags, its views with what each entry wires
// and restores, and its items (use rules with the picture board, inspection panels, release hooks).
#pragma once

#include <vector>

#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level06 {

inline constexpr int kLevel = 6;
inline constexpr int kItems = 41;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level06
