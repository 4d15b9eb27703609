// The declaration of level 13's room, table by table: its flags, its views, the props' states, and its
// items (use rules, inspection panels, release hooks).
#pragma once

#include <vector>

#include "room/actions.h"
#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level13 {

inline constexpr int kLevel = 13;
inline constexpr int kItems = 13;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::PropState> propStates();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();
std::vector<room::Stackable> stackables();

// The wheels in hand, written on item 5's icon.
room::Action showWheelCount();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level13
