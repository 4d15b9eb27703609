// Level 3's flags: the taken flags of the things, the use, clue and unlock flags the rules, clips and
// widgets set, the bead flags (taken and threaded), the panel buttons and the five stack counters.
#include "levels/level03/setup.h"

namespace levels::level03 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> f;
    for (auto family :
         {room::flagRange("temp", 1, 21), room::flagRange("temp", 27, 30), room::flagRange("d", 1, 5),
          room::flagRange("dd", 6, 9), room::flagRange("d", 11, 15), room::flagRange("d", 17, 24),
          room::flagRange("d", 27, 29), room::flagRange("d", 31, 47), room::flagRange("d", 48, 53),
          room::flagRange("dd", 53, 57), room::flagRange("d", 59, 74)})
        f.insert(f.end(), family.begin(), family.end());
    for (const char* name : {"dd16", "dd35", "od48", "z1", "z3", "z4", "z5", "d81", "b1", "b2"})
        f.push_back({name});
    // Beads and laces held in items 26 (laces), 25, 23, 22 and 24.
    for (const char* counter : {"count", "count1", "count2", "count3", "count4"}) f.push_back({counter});
    return f;
}

}  // namespace levels::level03
