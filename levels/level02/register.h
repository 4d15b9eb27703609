// Puts level 2's room and its scene clips into a symbol registry under their scene symbols.
#pragma once

#include "engine/symbols.h"

namespace levels::level02 {

void registerLevel02(engine::SymbolRegistry& symbols);

}  // namespace levels::level02
