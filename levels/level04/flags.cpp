// Level 4's progress flags and counters.
#include "levels/level04/setup.h"

namespace levels::level04 {

// Builds the list by appending, so the ranges can skip numbers that the level does not declare,
// such as open17 and pan12.
std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    auto add = [&all](std::vector<room::FlagDecl> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(room::flagRange("th", 1, kItems));
    // Both ends count: g10 to g15 make the six that item 10's stackable needs.
    add(room::flagRange("g", 10, 15));
    add({{"bc14"}, {"bc15"}});
    add(room::flagRange("use", 1, 15));
    add(room::flagRange("use", 17, 27));
    add(room::flagRange("use", 31, 34));
    add(room::flagRange("use", 36, 38));
    add(room::flagRange("open", 1, 16));
    add({{"open18"}, {"open19"}});
    add(room::flagRange("pan", 1, 11));
    add({{"pan13"}, {"pan14"}});
    add(room::flagRange("ff", 1, 9));
    add({{"ff11"}, {"ff12"}});
    add({{"a1"}, {"a2"}, {"a3"}});
    // Conditions read the two counters like flags: unless("gcout") holds at 0.
    add({{"gcout"}, {"gcoutvar"}, {"bcout"}, {"bcoutvar"}});
    return all;
}

}  // namespace levels::level04
