// The declaration of level 3's room, table by table: its flags, its two walls and thirty-four close-ups
// with their wiring and restore lines, its use rules, the completion checks of its clue sets, the two
// boot panels and its five stackable items.
#pragma once

#include <vector>

#include "room/level_flags.h"
#include "room/setup.h"

namespace levels::level03 {

inline constexpr int kLevel = 3;
inline constexpr int kItems = 30;

std::vector<room::FlagDecl> flags();
std::vector<room::View> views();
std::vector<room::UseRule> useRules();
std::vector<room::Panel> panels();
std::vector<room::Hook> hooks();
std::vector<room::Stackable> stackables();

// All of the above, as the room is built from it.
room::RoomSetup roomSetup();

}  // namespace levels::level03
