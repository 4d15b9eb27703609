// The room's five stackable kinds, four colours of beads and the laces: the prefix of their things, the
// item that gathers them, its counter, the taken flag of each thing by its number and the hover texts.
#pragma once

#include <string_view>
#include <vector>

namespace levels::level03 {

struct BeadKind {
    std::string_view prefix;
    int item;
    std::string_view counter;
    std::vector<std::string_view> taken;  // thing prefix + 1, + 2 ...
    std::string_view one;                 // the hover text while one is held
    std::string_view many;
};

const std::vector<BeadKind>& beadKinds();
// The kind whose prefix the thing's whole name starts with, followed by a number; null for any other.
const BeadKind* beadKindOf(std::string_view thing);
const BeadKind* beadKindOfItem(int item);

}  // namespace levels::level03
