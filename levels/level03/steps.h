// The steps of level 3's tables that reach what the room does on its own: a bead's or lace's pick-up,
// a press on a rod's spot, and steps that act only while a view is shown.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "room/actions.h"

namespace levels::level03 {

// The pick-up of the bead or lace `path` below the clip that runs it (the room, for a view).
room::Action pickBead(std::string path);
// The spot that frame `frame` of rod `rod` (an index of rods()) offers.
room::Action rodSpot(std::size_t rod, int frame);
// The steps, only while the room shows the view: a check that fires after its view was left.
room::Action whileShown(std::string label, std::vector<room::Action> then);

}  // namespace levels::level03
