// Level 10's progress flags. ph7 is no clue of this room, so it is not declared.
#include "levels/level10/setup.h"
#include "room/lists.h"

namespace levels::level10 {

using room::flagRange;

std::vector<room::FlagDecl> flags() {
    return room::join<room::FlagDecl>({
        flagRange("ph", 1, 6),
        flagRange("ph", 8, 20),
        flagRange("use", 1, 11),
        flagRange("n", 1, kItems),
        {{"openhouse"}, {"openred"}, {"opennumber"}, {"opendoor"}, {"openanimals"}, {"opencolors"}},
        {{"a14"}, {"a15"}, {"fr1"}, {"fr2"}},
    });
}

}  // namespace levels::level10
