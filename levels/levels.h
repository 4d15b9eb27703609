// Every built-in room with its scene clips, registered under their scene symbols ("escLevel" + N ...).
#pragma once

#include "engine/symbols.h"

namespace levels {

void registerLevels(engine::SymbolRegistry& symbols);

}  // namespace levels
