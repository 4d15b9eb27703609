// Level 2's flags: clue, use and progress flags ph1 .. ph38, taken flags n2 .. n16, held flags h1 .. h16,
// consume requests mi1 .. mi16, the star flags sr1 .. sr6 and the two star counters.
#include "levels/level02/setup.h"

namespace levels::level02 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> f;
    for (auto family :
         {room::flagRange("ph", 1, 38), room::flagRange("n", 2, kItems), room::flagRange("h", 1, kItems),
          room::flagRange("mi", 1, kItems), room::flagRange("sr", 1, 6)})
        f.insert(f.end(), family.begin(), family.end());
    f.push_back({"starcount"});  // stars held in item 1
    f.push_back({"strcnt"});     // stars found so far; never goes down
    return f;
}

}  // namespace levels::level02
