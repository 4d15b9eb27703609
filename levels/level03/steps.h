// The steps of level 3's tables that reach what the room does on its own: a bead's or lace's pick-up and
// a press on a rod's spot.
#pragma once

#include <cstddef>
#include <string>

#include "room/actions.h"

namespace levels::level03 {

// redball_Func, orange_fun, Blue_Fun, yellow_fun and boot_fun1: the bead or lace `path` below the clip
// that runs it (the room, for a view) goes, one more of its kind is in its stack, and the taken flag of
// its number is set where the kind has one.
room::Action pickBead(std::string path);
// The spot that frame `frame` of rod `rod` (an index of rods()) offers.
room::Action rodSpot(std::size_t rod, int frame);

}  // namespace levels::level03
