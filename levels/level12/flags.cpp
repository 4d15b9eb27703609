// Level 12's progress flags.
#include "levels/level12/setup.h"

namespace levels::level12 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    auto add = [&all](std::vector<room::FlagDecl> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(room::flagRange("ph", 1, 20));
    add({{"ph22"}, {"ph49"}, {"ph50"}});
    add(room::flagRange("use", 1, 8));
    add(room::flagRange("n", 1, kItems));
    add({{"opennature"},
         {"opennumber"},
         {"openlevel"},
         {"opencoffee"},
         {"opencolors"},
         {"openscinary"},
         {"openjadi"}});
    add({{"a6"}, {"a12"}, {"a13"}, {"fr1"}, {"fr2"}, {"fr3"}});
    return all;
}

}  // namespace levels::level12
