// Level 12's progress flags. ph21 is no clue of this room. The clocks set ph49 and ph50 only: nothing
// would read openwheel or openwheels, so neither is declared.
#include "levels/level12/setup.h"
#include "room/lists.h"

namespace levels::level12 {

using room::flagRange;

std::vector<room::FlagDecl> flags() {
    return room::join<room::FlagDecl>({
        flagRange("ph", 1, 20),
        {{"ph22"}, {"ph49"}, {"ph50"}},
        flagRange("use", 1, 8),
        flagRange("n", 1, kItems),
        {{"opennature"},
         {"opennumber"},
         {"openlevel"},
         {"opencoffee"},
         {"opencolors"},
         {"openscinary"},
         {"openjadi"}},
        {{"a6"}, {"a12"}, {"a13"}, {"fr1"}, {"fr2"}, {"fr3"}},
    });
}

}  // namespace levels::level12
