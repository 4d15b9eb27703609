// Level 13's progress flags and its wheel counter.
#include "levels/level13/setup.h"
#include "room/lists.h"

namespace levels::level13 {

using room::flagRange;

// Joins numbered ranges and single names into one list; the n range follows kItems, while a new
// use rule or release hook needs its range widened here.
std::vector<room::FlagDecl> flags() {
    return room::join<room::FlagDecl>({
        flagRange("n", 1, kItems),
        {{"k5"}, {"k6"}, {"k7"}, {"ggcout"}, {"ggvar"}},
        flagRange("use", 1, 8),
        flagRange("ph", 1, 7),
        {{"opennumber"}, {"openglow"}, {"opengear"}, {"openround"}, {"openwheels"}},
        {{"a3"}, {"a10"}},
        flagRange("fr", 1, 4),
    });
}

}  // namespace levels::level13
