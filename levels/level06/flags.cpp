// Level 6's progress flags: the clues seen, the locks opened, the uses made, the things taken, the view
// latches that let a chain start once, and the removal latches of the containers and hooks.
#include "levels/level06/setup.h"

namespace levels::level06 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all{{"gap"}, {"gap78"}, {"pv1"}, {"pv3"}, {"pv4"},
                                    {"g15"}, {"a2"},    {"a4"},  {"fr5"}, {"fr10"}};
    auto add = [&all](std::vector<room::FlagDecl> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(room::flagRange("gap", 1, 16));
    add({{"gap20"}});
    add(room::flagRange("open", 1, 6));
    add(room::flagRange("use", 1, 37));
    add(room::flagRange("th", 1, kItems));
    return all;
}

}  // namespace levels::level06
