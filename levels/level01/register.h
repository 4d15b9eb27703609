// Registers level 1's room and scene clips under their scene symbols.
#pragma once

#include "engine/symbols.h"

namespace levels::level01 {

void registerLevel01(engine::SymbolRegistry& symbols);

}  // namespace levels::level01
