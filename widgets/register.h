// Puts every widget class of the placement table into a symbol registry, so the scene data's widget
// symbols are built as their classes.
#pragma once

#include "engine/symbols.h"

namespace widgets {

// Shuffled boards and strips draw from the root's random source.
void registerWidgets(engine::SymbolRegistry& symbols);

}  // namespace widgets
