// The paging tables and next-arrow rule lists of every room generation, in the order the rooms run them.
#include "room/paging.h"

#include <array>

namespace room {
namespace {

using enum ArrowChange;

// on(slot, page, testFlag, testValue, setFlag): while `slot` is taken (on `page`, -1 any; with inVar
// `testFlag` equal to `testValue`, 0 no test), inVar `setFlag` becomes true and the arrow comes on.
// off(slot, taken, ...): the same test with the slot taken or empty; the flag becomes false, the arrow
// goes off at alpha 0.5.
constexpr ArrowRule on(int slot, int page, int testFlag, bool testValue, int setFlag) {
    return {.slot = slot,
            .taken = true,
            .page = page,
            .testFlag = testFlag,
            .testValue = testValue,
            .setFlag = setFlag,
            .setValue = true,
            .on = true};
}
constexpr ArrowRule off(int slot, bool taken, int page, int testFlag, bool testValue, int setFlag) {
    return {.slot = slot,
            .taken = taken,
            .page = page,
            .testFlag = testFlag,
            .testValue = testValue,
            .setFlag = setFlag,
            .setValue = false,
            .on = false};
}
constexpr int any = -1;

// --- B (levels 9 to 13) ---------------------------------------------------------------------------
constexpr std::array<PageStep, 4> bNext{{
    {.page = 1, .offset = 5, .prev = On, .next = ByFlag, .nextFlag = 2, .nextOffAlpha = 0.5},
    {.page = 2, .offset = 10, .prev = On, .next = ByFlag, .nextFlag = 3, .nextOffAlpha = 0.58},
    {.page = 3, .offset = 15, .prev = On, .next = Off, .nextOffAlpha = 0.58},
    {.page = 4, .offset = 20},
}};
constexpr std::array<PageStep, 4> bPrev{{
    {.page = 1, .offset = 1, .shift = 0, .prev = Off, .next = ByFlag, .nextFlag = 1},
    {.page = 2, .offset = 6, .shift = 5, .prev = On, .next = ByFlag, .nextFlag = 2},
    {.page = 3, .offset = 11, .shift = 10, .prev = On, .next = ByFlag, .nextFlag = 3},
    {.page = 4, .offset = 16, .shift = 15},
}};
// refreshNextArrow of B, which level 1 shares.
constexpr std::array<ArrowRule, 7> bRefresh{{
    off(6, false, any, 1, false, 1),
    on(5, any, 0, false, 1),
    on(11, any, 0, false, 2),
    on(16, any, 0, false, 3),
    off(6, false, any, 1, true, 1),
    off(11, false, any, 2, true, 2),
    off(16, false, any, 3, true, 3),
}};
constexpr std::array<ArrowRule, 7> bCompaction{{
    off(6, true, any, 1, false, 1),
    on(6, 0, 1, false, 1),
    on(11, 1, 2, false, 2),
    on(16, 2, 3, false, 3),
    off(6, false, 0, 1, true, 1),
    off(11, false, 1, 2, true, 2),
    off(16, false, 2, 3, true, 3),
}};

// --- level 5's B ----------------------------------------------------------------------------------
constexpr std::array<PageStep, 5> b5Next{{
    {.page = 1, .offset = 5, .prev = On, .next = ByFlag, .nextFlag = 2, .nextOffAlpha = 0.5},
    {.page = 2, .offset = 10, .prev = On, .next = ByFlag, .nextFlag = 4, .nextOffAlpha = 0.58},
    {.page = 3, .offset = 15, .prev = On, .next = ByFlag, .nextFlag = 5, .nextOffAlpha = 0.58},
    {.page = 4, .offset = 20},
    {.page = 5, .offset = 25},
}};
// B's lines and, for the fifth page only level 5 reaches, the shift that brings back page 4.
constexpr std::array<PageStep, 5> b5Prev{{
    bPrev[0],
    bPrev[1],
    bPrev[2],
    bPrev[3],
    {.page = 5, .offset = 21, .shift = 20},
}};
constexpr std::array<ArrowRule, 7> b5Compaction{{
    off(6, true, any, 1, false, 1),
    on(5, 0, 1, false, 1),
    on(11, 1, 2, false, 2),
    on(16, 2, 3, false, 3),
    off(6, false, 0, 1, true, 1),
    off(11, false, 1, 2, true, 2),
    off(16, false, 2, 3, true, 3),
}};

// --- C (levels 1 to 4) ----------------------------------------------------------------------------
constexpr std::array<PageStep, 5> cNext{{
    {.page = 1, .offset = 5, .prev = On, .next = ByFlag, .nextFlag = 2, .nextOffAlpha = 0.5},
    {.page = 2, .offset = 10, .prev = On, .next = ByFlag, .nextFlag = 3, .nextOffAlpha = 0.58},
    {.page = 3, .offset = 15, .prev = On, .next = ByFlag, .nextFlag = 4, .nextOffAlpha = 0.58},
    {.page = 4, .offset = 20, .prev = On, .next = ByFlag, .nextFlag = 5, .nextOffAlpha = 0.58},
    {.page = 5, .offset = 25, .prev = On, .next = Off, .nextOffAlpha = 0.58},
}};
constexpr std::array<PageStep, 5> cPrev{{
    {.page = 5, .offset = 21, .shift = 20, .prev = On, .next = On},
    {.page = 4, .offset = 16, .shift = 15, .next = ByFlag, .nextFlag = 4},
    {.page = 3, .offset = 11, .shift = 10, .next = ByFlag, .nextFlag = 3},
    {.page = 2, .offset = 6, .shift = 5, .prev = On, .next = ByFlag, .nextFlag = 2},
    {.page = 1, .offset = 1, .shift = 0, .prev = Off, .next = ByFlag, .nextFlag = 1},
}};
// Each flag tied to one slot (5, 9, 13, 17, 21); the clearing lines run in the order 5, 9, 17, 13, 21.
constexpr std::array<ArrowRule, 11> cRefresh{{
    off(5, false, any, 1, false, 1),
    on(5, any, 0, false, 1),
    on(9, any, 0, false, 2),
    on(13, any, 0, false, 3),
    on(17, any, 0, false, 4),
    on(21, any, 0, false, 5),
    off(5, false, any, 1, true, 1),
    off(9, false, any, 2, true, 2),
    off(17, false, any, 4, true, 4),
    off(13, false, any, 3, true, 3),
    off(21, false, any, 5, true, 5),
}};
// The one-pass compaction of levels 1 to 3.
constexpr std::array<ArrowRule, 11> cCompaction{{
    off(5, false, any, 1, false, 1),
    on(5, 0, 0, false, 1),
    on(9, 1, 2, false, 2),
    on(13, 2, 3, false, 3),
    on(17, 3, 4, false, 4),
    on(21, 4, 5, false, 5),
    off(5, false, 0, 1, true, 1),
    off(9, false, 1, 2, true, 2),
    off(17, false, 4, 4, true, 4),
    off(13, false, 3, 3, true, 3),
    off(21, false, 5, 5, true, 5),
}};
// Level 4's compaction: on pages 0 to 4 the next arrow follows the first slot of the next page (5p + 6)
// through the flag inVar p + 1; page 5 has no rule.
constexpr std::array<ArrowRule, 10> c4Compaction{{
    on(6, 0, 1, false, 1),
    off(6, false, 0, 1, true, 1),
    on(11, 1, 2, false, 2),
    off(11, false, 1, 2, true, 2),
    on(16, 2, 3, false, 3),
    off(16, false, 2, 3, true, 3),
    on(21, 3, 4, false, 4),
    off(21, false, 3, 4, true, 4),
    on(26, 4, 5, false, 5),
    off(26, false, 4, 5, true, 5),
}};

// --- A (levels 6 to 8) ----------------------------------------------------------------------------
constexpr std::array<PageStep, 5> aNext{{
    {.page = 1, .offset = 5, .prev = On},
    {.page = 2, .offset = 10, .prev = On},
    {.page = 3, .offset = 15, .prev = On},
    {.page = 4, .offset = 20, .prev = On},
    {.page = 5, .offset = 25, .prev = On},
}};
constexpr std::array<PageStep, 5> aPrev{{
    {.page = 1, .offset = 1, .shift = 0, .prev = Off},
    {.page = 2, .offset = 6, .shift = 5},
    {.page = 3, .offset = 11, .shift = 10},
    {.page = 4, .offset = 16, .shift = 15},
    {.page = 5, .offset = 21, .shift = 20},
}};
// Both refreshNextArrow and compaction: on pages 0 to 3 the arrow shows whether the next page's first
// slot is taken; pages 4 and 5 leave it alone.
constexpr std::array<ArrowRule, 8> aRules{{
    on(5, 0, 0, false, 1),
    on(11, 1, 0, false, 2),
    on(16, 2, 0, false, 3),
    on(21, 3, 0, false, 4),
    off(6, false, 0, 0, false, 1),
    off(11, false, 1, 0, false, 2),
    off(16, false, 2, 0, false, 3),
    off(21, false, 3, 0, false, 4),
}};

}  // namespace

const Paging pagingA{5, NextRefresh::AfterLayout, PrevRefresh::AfterStepDown, aNext, aPrev, aRules, aRules};
const Paging pagingB{4, NextRefresh::AfterStep, PrevRefresh::First, bNext, bPrev, bRefresh, bCompaction};
const Paging pagingB5{5, NextRefresh::BeforeStep, PrevRefresh::First, b5Next, b5Prev, bRefresh, b5Compaction};
const Paging pagingC{5, NextRefresh::AfterStep, PrevRefresh::First, cNext, cPrev, cRefresh, cCompaction};
const Paging pagingC1{5, NextRefresh::AfterStep, PrevRefresh::First, cNext, cPrev, bRefresh, cCompaction};
const Paging pagingC4{5, NextRefresh::AfterStep, PrevRefresh::First, cNext, cPrev, cRefresh, c4Compaction};

}  // namespace room
