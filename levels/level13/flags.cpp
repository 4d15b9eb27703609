// Level 13's progress flags and its wheel counter.
#include "levels/level13/setup.h"

namespace levels::level13 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    auto add = [&all](std::vector<room::FlagDecl> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(room::flagRange("n", 1, kItems));
    add({{"k5"}, {"k6"}, {"k7"}, {"ggcout"}, {"ggvar"}});
    add(room::flagRange("use", 1, 8));
    add(room::flagRange("ph", 1, 7));
    add({{"opennumber"}, {"openglow"}, {"opengear"}, {"openround"}, {"openwheels"}});
    add({{"a3"}, {"a10"}});
    add(room::flagRange("fr", 1, 4));
    return all;
}

}  // namespace levels::level13
