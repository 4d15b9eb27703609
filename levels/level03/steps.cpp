#include "levels/level03/steps.h"

#include "levels/level03/beads.h"
#include "room/name_pattern.h"

namespace levels::level03 {

room::Action pickBead(std::string path) {
    const std::string name = path.substr(path.rfind('.') + 1);
    const BeadKind* kind = beadKindOf(name);
    // A name of no kind is a slip in the tables: the name check reports the flag it sets.
    if (!kind) return room::set(name + " is no bead or lace");
    std::vector<room::Action> steps;
    const int n = room::NamePattern{kind->prefix}.parse(name).value_or(0);
    if (n >= 1 && n <= static_cast<int>(kind->taken.size()))
        steps.push_back(room::set(std::string(kind->taken[static_cast<std::size_t>(n - 1)])));
    steps.push_back(room::hide(path));
    steps.push_back(room::addTo(std::string(kind->counter), 1));
    steps.push_back(room::storeItem(kind->item));
    return room::onlyIf({}, std::move(steps));
}

room::Action rodSpot(std::size_t rod, int frame) {
    return room::own("pressRodSpot", {static_cast<int>(rod), frame});
}

}  // namespace levels::level03
