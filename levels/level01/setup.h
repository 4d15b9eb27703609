// The declaration of level 1's room, in the parts its files write down: flags, views, and the item side
// (use rules, panels, the shape bin's hook, container removal at pick-up, the books wired at selection).
#pragma once

#include <vector>

#include "room/setup.h"

namespace levels::level01 {

inline constexpr int kItems = 16;

room::RoomSetup roomSetup();

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::PropState> propStates();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();
std::vector<room::Rule> onPickup();
std::vector<room::Rule> onSelect();

}  // namespace levels::level01
