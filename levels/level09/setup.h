// The declaration of level 9's room, table by table: its flags, its views with their restore rules, and
// its items (use rules, inspection panels, release hooks).
#pragma once

#include <vector>

#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level09 {

inline constexpr int kLevel = 9;
inline constexpr int kItems = 20;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();
std::vector<room::PickupSteps> pickupSteps();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level09
