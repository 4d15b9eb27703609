#include "room/level_entry.h"

#include <memory>

#include "engine/names.h"
#include "room/prop_clip.h"
#include "room/room.h"

namespace room {

std::string levelSymbol(int number) { return engine::composeName("escLevel", number); }

LevelEntry numbered(int number, LevelEntry entry) {
    entry.number = number;
    return entry;
}

void registerLevel(engine::SymbolRegistry& symbols, const LevelEntry& entry) {
    if (entry.makeRoom) {
        symbols.add(entry.symbol(), entry.makeRoom);
    } else {
        symbols.add(entry.symbol(),
                    [gen = entry.generation, declaration = entry.declaration](
                        const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
                        return std::make_shared<Room>(init, *gen, declaration());
                    });
    }
    if (entry.clips) registerProps(symbols, entry.clips());
    if (entry.registerOwnClips) entry.registerOwnClips(symbols);
}

}  // namespace room
