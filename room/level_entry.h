// What one built-in room is to the game: its number, generation, declaration and scene clips. Each
// level folder gives one entry (levels/levelNN/level.cpp); the build gathers them into the level list and
// numbers each by its folder, so the room's symbol follows from the folder's name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/symbols.h"
#include "room/behaviours.h"
#include "room/generation.h"
#include "room/setup.h"

namespace room {

// The scene symbol of level `number`'s room, the name the root creates it by.
std::string levelSymbol(int number);

struct LevelEntry {
    int number = 0;  // given by the level list, from the folder's name
    const Generation* generation = nullptr;
    RoomSetup (*declaration)() = nullptr;
    // The scene clips that are declarations, checked with the room by checkNames.
    std::vector<NamedProp> (*clips)() = nullptr;
    // Scene clips with code of their own, registered after the declared ones (a symbol in both keeps its
    // own class); null where the level has none.
    void (*registerOwnClips)(engine::SymbolRegistry&) = nullptr;
    // The room's class where it has members of its own; empty: a plain Room of the declaration.
    engine::SymbolRegistry::Factory makeRoom{};

    std::string symbol() const { return levelSymbol(number); }
};

// `entry` as level `number`.
LevelEntry numbered(int number, LevelEntry entry);

// Registers the room's clips under their scene symbols: the declared ones, then its own.
void registerClips(engine::SymbolRegistry& symbols, const LevelEntry& entry);
// Registers the room and its clips under their scene symbols.
void registerLevel(engine::SymbolRegistry& symbols, const LevelEntry& entry);
// Registers the room alone; `beforeFirstMade` runs once, when the room is first made and before it is,
// to register what the room holds.
void registerRoom(engine::SymbolRegistry& symbols, const LevelEntry& entry,
                  std::function<void()> beforeFirstMade);

}  // namespace room
