/*
 * Turns a level entry into factories in the symbol registry, keyed by the symbol made from the
 * entry's number. Both registerLevel and registerRoom get the room's factory from roomFactory; the
 * first registers the clips at once, the second leaves them to its callback.
 */
#include "room/level_entry.h"

#include <memory>
#include <utility>

#include "engine/names.h"
#include "room/prop_clip.h"
#include "room/room.h"

namespace room {

std::string levelSymbol(int number) { return engine::composeName("escLevel", number); }

LevelEntry numbered(int number, LevelEntry entry) {
    entry.number = number;
    return entry;
}

namespace {

engine::SymbolRegistry::Factory roomFactory(const LevelEntry& entry) {
    if (entry.makeRoom) return entry.makeRoom;
    // The captures are copies, so the entry may go away before a room is made. generation must be
    // set, and declaration() runs anew for each room.
    return [gen = entry.generation,
            declaration = entry.declaration](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
        return std::make_shared<Room>(init, *gen, declaration());
    };
}

}  // namespace

void registerClips(engine::SymbolRegistry& symbols, const LevelEntry& entry) {
    if (entry.clips) registerProps(symbols, entry.clips());
    if (entry.registerOwnClips) entry.registerOwnClips(symbols);
}

void registerLevel(engine::SymbolRegistry& symbols, const LevelEntry& entry) {
    symbols.add(entry.symbol(), roomFactory(entry));
    registerClips(symbols, entry);
}

void registerRoom(engine::SymbolRegistry& symbols, const LevelEntry& entry,
                  std::function<void()> beforeFirstMade) {
    symbols.add(entry.symbol(),
                [room = roomFactory(entry), first = std::move(beforeFirstMade)](
                    const engine::ClipInit& init) mutable -> std::shared_ptr<engine::Clip> {
                    // Emptied before the call, so a room made from inside the callback does not
                    // start it again.
                    if (first) std::exchange(first, nullptr)();
                    return room(init);
                });
}

}  // namespace room
