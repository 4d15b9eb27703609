// Level 11's progress flags.
#include "levels/level11/setup.h"

namespace levels::level11 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    auto add = [&all](std::vector<room::FlagDecl> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(room::flagRange("ph", 1, 12));
    add(room::flagRange("use", 1, 7));
    add(room::flagRange("n", 1, kItems));
    add({{"opencolor"}, {"openfish"}, {"openletter"}, {"openbutter"}, {"openarrows"}});
    // The a flags are the latches named in panels() and the fr flags those in hooks(). Item 12's
    // latch is a22, so the number does not always follow the item.
    add({{"a2"}, {"a6"}, {"a7"}, {"a9"}, {"a22"}, {"a14"}, {"fr1"}, {"fr2"}});
    return all;
}

}  // namespace levels::level11
