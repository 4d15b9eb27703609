// The built-in rooms: one entry per level folder, gathered by the build.
#pragma once

#include <string_view>
#include <vector>

#include "engine/symbols.h"
#include "room/level_entry.h"

namespace levels {

// In level order.
const std::vector<room::LevelEntry>& builtInLevels();
// The entry whose symbol is `symbol` ("escLevel10"); null if no folder builds it.
const room::LevelEntry* findLevel(std::string_view symbol);
// Every built-in room with its scene clips, registered under their scene symbols.
void registerLevels(engine::SymbolRegistry& symbols);

}  // namespace levels
