// Level 10's progress flags. ph7 is no clue of this room, so it is not declared.
#include "levels/level10/setup.h"

namespace levels::level10 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    auto add = [&all](std::vector<room::FlagDecl> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(room::flagRange("ph", 1, 6));
    add(room::flagRange("ph", 8, 20));
    add(room::flagRange("use", 1, 11));
    add(room::flagRange("n", 1, kItems));
    add({{"openhouse"}, {"openred"}, {"opennumber"}, {"opendoor"}, {"openanimals"}, {"opencolors"}});
    add({{"a14"}, {"a15"}, {"fr1"}, {"fr2"}});
    return all;
}

}  // namespace levels::level10
