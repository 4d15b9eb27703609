// Level 8's progress: taken, use, clue and unlock flags, removal latches and the widgets' latches.
#include "levels/level08/setup.h"

namespace levels::level08 {

using room::flagRange;

std::vector<room::FlagDecl> flags() {
    std::vector<room::FlagDecl> all;
    for (const std::vector<room::FlagDecl>& part : {
             flagRange("th", 1, kItems),
             flagRange("use", 1, 6),
             {{"gap"}, {"gap1"}, {"gap81"}, {"gap2"}, {"gap3"}, {"gap5"}, {"gap7"}},
             flagRange("gap", 9, 16),
             {{"open1"}, {"open8"}, {"open2"}, {"open3"}, {"open41"}, {"open5"}},
             {{"fr2"}, {"fr3"}, {"fr41"}, {"fr5"}, {"a4"}, {"a11"}},
             flagRange("ll", 1, 4),
             flagRange("ll", 6, 9),
         })
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace levels::level08
