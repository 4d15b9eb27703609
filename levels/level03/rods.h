// The four bead rods of "zpg2": the bead item each takes, its counter, and per frame the spot that frame
// offers, the flag that placing a bead there sets and what a press there does when it places nothing.
#pragma once

#include <string_view>
#include <vector>

namespace levels::level03 {

// What a press on a spot does when it places no bead (only once the paper frame is complete).
enum class Miss {
    Nothing,
    TooFewLetsGo,              // with the rod's item, view and frame but too few beads: unglow, let go
    TooFewUnglows,             // the same, but the item stays held
    LetsGo,                    // always lets go; unglows with the rod's item, view and frame
    UnglowsAndLetsGoAnywhere,  // always, in any view (also on the wall miniatures)
};

struct RodSpot {
    std::string_view spot;  // the rod's child on this frame
    std::string_view flag;  // set when a bead is placed here
    Miss miss = Miss::Nothing;
};

struct Rod {
    std::string_view name;  // the room's child in "zpg2"
    int item;
    std::string_view counter;
    std::vector<RodSpot> spots;  // frame 1, 2 ...; the rod is full on the frame after the last
};

const std::vector<Rod>& rods();

}  // namespace levels::level03
