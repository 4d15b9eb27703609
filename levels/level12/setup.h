// The declaration of level 12's room, table by table: its flags, its views with their restore rules,
// and its items (use rules, inspection panels, release hooks).
#pragma once

#include <vector>

#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level12 {

inline constexpr int kLevel = 12;
inline constexpr int kItems = 14;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::PropState> propStates();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level12
