// Level 9's progress flags: taken and use flags, the props' own flags, the panels' open flags and
// removal latches, the phone pad's digit count and the tile board's finds of the current visit.
#include "levels/level09/setup.h"

namespace levels::level09 {

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all = room::flagRange("t", 1, kItems);
    for (int n : {3, 5, 6, 8, 13, 14, 15, 16, 17, 18, 19, 20}) all.push_back({"h" + std::to_string(n)});
    for (int n : {1, 2, 4, 7, 10, 11, 12}) all.push_back({"p" + std::to_string(n)});
    for (int n : {2, 5, 7, 8, 11, 13}) all.push_back({"fd" + std::to_string(n)});
    for (const char* f :
         {"kke",  "fr1",   "aa6", "aa13", "aa14",  "aa20",   "moih",   "c2",     "c9",     "cnlt",
          "pho1", "cluee", "nu",  "sh",   "loli",  "mirror", "rh",     "lh",     "bo",     "phone",
          "cat",  "pom",   "fin", "mat",  "pomx1", "color",  "dress1", "dress2", "dress3", "dress4"})
        all.push_back({f});
    return all;
}

}  // namespace levels::level09
