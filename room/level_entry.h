// What one built-in room is to the game: its scene symbol, generation, declaration and scene clips. Each
// level folder gives one entry (levels/levelNN/level.cpp); the build gathers them into the level list.
#pragma once

#include <string>
#include <vector>

#include "engine/symbols.h"
#include "room/behaviours.h"
#include "room/generation.h"
#include "room/setup.h"

namespace room {

struct LevelEntry {
    std::string symbol{};  // "escLevel" + N
    const Generation* generation = nullptr;
    RoomSetup (*declaration)() = nullptr;
    // The scene clips that are declarations, checked with the room by checkNames.
    std::vector<NamedProp> (*clips)() = nullptr;
    // Scene clips with code of their own, registered after the declared ones (a symbol in both keeps its
    // own class); null where the level has none.
    void (*registerOwnClips)(engine::SymbolRegistry&) = nullptr;
    // The room's class where it has members of its own; empty: a plain Room of the declaration.
    engine::SymbolRegistry::Factory makeRoom{};
};

// Registers the room and its clips under their scene symbols.
void registerLevel(engine::SymbolRegistry& symbols, const LevelEntry& entry);

}  // namespace room
