// Stand-in rooms for the widget tests, registered as escLevel2 .. escLevel13: each declares the flags,
// release hooks and views that its level's widgets use, with its level's generation, so a widget that
// names something its room does not have fails the test.
#pragma once

#include "engine/symbols.h"

namespace widgets::test {

void registerFixtureRooms(engine::SymbolRegistry& symbols);

}  // namespace widgets::test
