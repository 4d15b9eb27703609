// Level 2's progress flags: the clue flags ph1 to ph38, the taken, held and consume-request flags of the
// items, the star finds sr1 to sr6 and the two star counters.
#include "levels/level02/setup.h"
#include "room/lists.h"

namespace levels::level02 {

using room::flagRange;

std::vector<room::FlagDecl> flags() {
    return room::join<room::FlagDecl>({
        flagRange("ph", 1, 38),
        flagRange("n", 2, kItems),
        flagRange("h", 1, kItems),
        flagRange("mi", 1, kItems),
        flagRange("sr", 1, 6),
        {{"starcount"}, {"strcnt"}},  // stars held in item 1; stars found so far, which never goes down
    });
}

}  // namespace levels::level02
