/*
 * Keeps a room's flags in a map from name to int, where declare is the one way in: value and set
 * report a missing name and leave the map as it was.
 */
#include "room/level_flags.h"

namespace room {

std::vector<FlagDecl> flagRange(std::string_view prefix, int first, int last, int initial) {
    std::vector<FlagDecl> out;
    // Both ends count: 2 to 4 gives three names, ending in 2, 3 and 4; first above last gives
    // none.
    for (int n = first; n <= last; ++n) out.push_back({std::string(prefix) + std::to_string(n), initial});
    return out;
}

LevelFlags::LevelFlags(engine::Diagnostics& diagnostics, std::string owner)
    : diagnostics_(diagnostics), owner_(std::move(owner)) {}

void LevelFlags::declare(const FlagDecl& decl) {
    // emplace leaves an existing entry alone, so the first declaration's value stands.
    if (!values_.emplace(decl.name, decl.initial).second)
        diagnostics_.error(owner_ + ": flag '" + decl.name + "' declared twice");
}

void LevelFlags::declare(const std::vector<FlagDecl>& decls) {
    for (const auto& d : decls) declare(d);
}

int LevelFlags::value(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        undeclared(name, "read");
        // Makes isSet answer false for such a name.
        return 0;
    }
    return it->second;
}

void LevelFlags::set(std::string_view name, int value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        undeclared(name, "set");
        return;
    }
    it->second = value;
}

const int* LevelFlags::find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void LevelFlags::undeclared(std::string_view name, const char* op) const {
    diagnostics_.error(owner_ + ": " + op + " of undeclared flag '" + std::string(name) + "'");
}

}  // namespace room
