// Level 5's progress flags: the taken, use and clue families, the light switch, the shake, the house, the
// hole chain and the car, the widgets' unlock flags and the room's one-shot latches.
#include "levels/level05/setup.h"

namespace levels::level05 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    auto add = [&all](std::vector<room::FlagDecl> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(room::flagRange("th", 1, kItems));
    add(room::flagRange("use", 1, 9));
    add(room::flagRange("open", 1, 6));
    add(room::flagRange("gap", 9, 18));
    add({{"gap"}, {"gap1"}, {"gap2"}, {"gap3"}, {"gap4"}, {"gap5"}, {"gap6"}, {"gap7"}});
    add({{"gap22"}, {"gap25"}, {"gap77"}, {"gg12"}});
    add({{"a2"}, {"a4"}, {"t11"}, {"t12"}});
    return all;
}

}  // namespace levels::level05
