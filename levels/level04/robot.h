// The robot of level 4: its panel panelMc13 with its seven frames, the ten parts with their gates, the
// six buttons and the ball, the batteries, the control frame with its switches and the switch check, the
// battery holder, and the robot's icon in the bar.
#pragma once

#include <vector>

#include "room/behaviours.h"
#include "room/setup.h"

namespace levels::level04 {

// The use rules on the panel's targets hitstobj7 to hitstobj16.
std::vector<room::UseRule> robotRules();
// What the entry of "bg1" restores on the panel, whatever frame it shows, and the part target it wires.
room::Action restoreRobotPanel();
// What closing the panel shows on the robot's icon.
std::vector<room::Action> restoreRobotIcon();
// butfun: arms the switch check on the control frame's ball.
room::Action armSwitchCheck();
// The panel, the battery holder, the switches, the ball clips, the key lock and the icon.
std::vector<room::NamedProp> robotClips();

}  // namespace levels::level04
