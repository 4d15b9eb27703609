// The declaration of level 8's room, table by table: its flags, its two walls and close-ups with their
// restore rules, its items (use rules, inspection panels, release hooks) and its scene clips.
#pragma once

#include <vector>

#include "room/behaviours.h"
#include "room/setup.h"

namespace levels::level08 {

inline constexpr int kLevel = 8;
inline constexpr int kItems = 12;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

// Every clip class the room places, level 7's two among them.
std::vector<room::NamedProp> allClips();

}  // namespace levels::level08
