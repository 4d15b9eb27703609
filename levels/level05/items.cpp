// Level 5's items: the nine use rules and the panels of items 1 and 2, each a container that leaves the
// bar at the first close after its content was taken.
#include "levels/level05/setup.h"

namespace levels::level05 {

using namespace room;

std::vector<UseRule> useRules() {
    return {
        // The tin's own target stays: the tin's next frames no longer show it.
        {.item = 3,
         .target = "hitstobj1",
         .sets = "use1",
         .effects = {propTo("panel2.obj2", 4)},
         .hideTarget = false},
        {.item = 4,
         .target = "hitstobj2",
         .needs = when("gap2"),
         .sets = "use2",
         .effects = {propTo("sky1", 2)}},
        {.item = 5, .target = "hitstobj3", .sets = "use3", .effects = {propTo("crew", 2)}},
        {.item = 6, .target = "hitstobj4", .sets = "use4", .effects = {propTo("hut", 2)}},
        {.item = 7, .target = "hitstobj5", .sets = "use5", .effects = {propTo("track", 2)}},
        {.item = 8, .target = "hitstobj6", .sets = "use6", .effects = {propTo("box", 2)}},
        {.item = 10, .target = "hitstobj7", .sets = "use7", .effects = {propTo("pink", 2)}},
        {.item = 9, .target = "hitstobj8", .sets = "use8", .effects = {propTo("hole", 2)}},
        {.item = 11, .target = "hitstobj9", .sets = "use9", .effects = {propTo("door.loc", 2), interAd()}},
    };
}

std::vector<Panel> panels() {
    return {
        // Closed before its lock is solved, the box shuts again: a half-set lock is built anew.
        {.item = 1,
         .panel = "panel1",
         .close = "close1",
         .content = 2,
         .latch = "a2",
         .onClose = {{when("gap"), {propTo("panel1.obj1", 1), itemTo(1, 1)}},
                     {when("gap1"), {propTo("panel1.obj1", 3), itemTo(1, 3)}}}},
        {.item = 2,
         .panel = "panel2",
         .close = "close2",
         .content = 4,
         .latch = "a4",
         .onClose = {{when("gap3"), {propTo("panel2.obj2", 2), itemTo(2, 2)}},
                     {when("gap5"), {propTo("panel2.obj2", 7), itemTo(2, 7)}}}},
    };
}

}  // namespace levels::level05
