/*
 * Keeps the stackable kinds in one table and finds a kind by thing name or by item number, with
 * null when none matches.
 */
#include "levels/level03/beads.h"

#include "room/name_pattern.h"

namespace levels::level03 {

// Built once and never changed, so the pointers the lookups return stay valid. A thing's number
// less one indexes its taken flag: orangebal3 finds od48 at index 2.
const std::vector<BeadKind>& beadKinds() {
    static const std::vector<BeadKind> kinds{
        {"redball", 22, "count3", {"dd53", "dd54", "dd55", "dd56", "dd57"}, " K'BALL", " K'BALL"},
        {"orangebal", 23, "count2", {"d46", "d47", "od48"}, " I'BALL", " I'BALL"},
        {"blueball", 24, "count4", {"d48", "d49", "d50", "d51", "d52", "d53"}, " D'BALL", " D'BALL"},
        {"yellowball", 25, "count1", {"d44", "d45"}, " S'BALL", " S'BALL"},
        {"boot", 26, "count", {"d31", "d32"}, "SHOE LACE ", "SHOE LACES"},
    };
    return kinds;
}

const BeadKind* beadKindOf(std::string_view thing) {
    for (const BeadKind& k : beadKinds())
        if (room::NamePattern{k.prefix}.parse(thing)) return &k;
    return nullptr;
}

const BeadKind* beadKindOfItem(int item) {
    for (const BeadKind& k : beadKinds())
        if (k.item == item) return &k;
    return nullptr;
}

}  // namespace levels::level03
