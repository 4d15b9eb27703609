// The declaration of level 4's room, table by table: its flags, its views with the lockers, its items
// (use rules with the robot's, panels, release hooks, the two stackables) and its scene clips.
#pragma once

#include <vector>

#include "room/behaviours.h"
#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level04 {

inline constexpr int kLevel = 4;
inline constexpr int kItems = 35;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();
std::vector<room::Stackable> stackables();
std::vector<room::Rule> pickupRemovals();

// The scene clips that are declarations, the robot's among them.
std::vector<room::NamedProp> allClips();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level04
