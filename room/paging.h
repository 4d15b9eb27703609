// The forms of inventory paging (A, B, C, level 5's B, level 1's C) and of closing gaps, as data: which
// page shows which slots, and the ordered next-arrow rules that page and compaction steps run.
#pragma once

#include <span>

namespace room {

// What a paging step does to an arrow. ByFlag: on while the named next-page flag holds, else off.
enum class ArrowChange { Keep, On, Off, ByFlag };

// One line of a paging table. pageNext picks the line of the page it arrives at, pagePrev the line of the
// page it leaves. Slots up to `offset` park (pageNext) or stay parked below it (pagePrev); the others go to
// the home `shift` (pagePrev) or `offset` (pageNext) places lower.
struct PageStep {
    int page{};
    int offset{};
    int shift = 0;
    ArrowChange prev = ArrowChange::Keep;
    ArrowChange next = ArrowChange::Keep;
    int nextFlag = 0;  // inVarK read by ByFlag
    double nextOffAlpha = 0.5;
};

inline constexpr double kPrevOffAlpha = 0.5;

// One next-arrow rule: when slot `slot` is taken (or empty), the page is `page` (-1: any) and the next-page
// flag `testFlag` has `testValue` (0: no test), set flag `setFlag` (0: none) and turn the next arrow on or
// off.
struct ArrowRule {
    int slot{};
    bool taken{};
    int page = -1;
    int testFlag = 0;
    bool testValue = false;
    int setFlag = 0;
    bool setValue = false;
    bool on = false;
    double offAlpha = 0.5;
};

// When pageNext re-reads the slots: after stepping the page, before it, or after laying the slots out.
enum class NextRefresh { AfterStep, BeforeStep, AfterLayout };
// When pagePrev re-reads the slots: first, or after stepping the page down.
enum class PrevRefresh { First, AfterStepDown };

struct Paging {
    int lastPage{};  // pageNext steps while the page is below it
    NextRefresh nextRefresh{};
    PrevRefresh prevRefresh{};
    std::span<const PageStep> next{};
    std::span<const PageStep> prev{};
    std::span<const ArrowRule> refresh{};     // refreshNextArrow
    std::span<const ArrowRule> compaction{};  // run inside compactInventory
};

// How compactInventory closes a gap: one upward pass (k = 1 to 30, rules only while k < ruleLimit), in
// which an empty slot k takes the item of its partner k + 1, or `passes` passes that each move the item
// above the lowest empty slot j (scanning 1 to scanTo) down by one, while j is below scanTo, and run the
// rules while j is below ruleLimit. With `sharedPartner`, the slots above it all take from that one slot
// instead, so a taken slot there spills upward into the first empty slot above it and nothing above it
// ever moves down.
enum class CompactionForm { OnePass, Passes };
struct Compaction {
    CompactionForm form{};
    int passes = 1;
    int scanTo = 30;
    int ruleLimit = 30;
    int sharedPartner = 0;
};

extern const Paging pagingA;   // levels 6 to 8
extern const Paging pagingB;   // levels 9 to 13
extern const Paging pagingB5;  // level 5
extern const Paging pagingC;   // levels 2 and 3
extern const Paging pagingC1;  // level 1: C with its own refreshNextArrow
extern const Paging pagingC4;  // level 4: C with its own compaction rules

}  // namespace room
