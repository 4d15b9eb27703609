// Puts level 10's room and its scene clips into a symbol registry under their scene symbols.
#pragma once

#include "engine/symbols.h"

namespace levels::level10 {

void registerLevel10(engine::SymbolRegistry& symbols);

}  // namespace levels::level10
