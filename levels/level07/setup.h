// The declaration of level 7's room, table by table: its flags, its views with their restore rules, its
// items (use rules, inspection panels, release hooks) and its scene clips, among them the order puzzle
// of the four objects in the panels of items 10 to 13.
#pragma once

#include <vector>

#include "room/behaviours.h"
#include "room/setup.h"

namespace levels::level07 {

inline constexpr int kLevel = 7;
inline constexpr int kItems = 20;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

// The clips of the views and panels, the order puzzle's clips, and all of them.
std::vector<room::NamedProp> sceneClips();
std::vector<room::NamedProp> orderClips();
std::vector<room::NamedProp> allClips();

}  // namespace levels::level07
