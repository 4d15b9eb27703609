// Level 7's progress: taken, use, unlock and clue flags, removal latches, and the order puzzle's state
// (pusharray kept as four counters, 0 meaning no entry yet).
#include "levels/level07/setup.h"

namespace levels::level07 {

using room::flagRange;

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    for (const std::vector<room::FlagDecl>& part : {
             flagRange("th", 1, 15),
             {{"th20"}, {"th26"}},
             flagRange("use", 1, 9),
             flagRange("open", 1, 5),
             {{"gap"}},
             flagRange("gap", 1, 5),
             flagRange("gap", 7, 27),
             {{"gap29"}, {"gap30"}, {"gap31"}},
             {{"a1"}, {"a2"}, {"a8"}},
             flagRange("fr", 2, 5),
             flagRange("arrbool", 1, 4),
             flagRange("cn", 1, 4),
             flagRange("pusharray", 1, 4),
             {{"cl1", 1}},
         })
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace levels::level07
