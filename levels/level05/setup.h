// The declaration of level 5's room, table by table: its flags, its views with their entry steps, and its
// items (use rules and the two inspection panels).
#pragma once

#include <vector>

#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level05 {

inline constexpr int kLevel = 5;
inline constexpr int kItems = 11;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level05
