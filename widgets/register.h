// Puts widget classes, each given by its row, into a symbol registry, so the scene data's widget symbols
// are built as their classes; and says what a row names of its room, for the room's name check.
#pragma once

#include <vector>

#include "engine/symbols.h"
#include "room/name_check.h"
#include "widgets/row.h"

namespace widgets {

void registerRows(engine::SymbolRegistry& symbols, std::vector<WidgetRow> rows);
// The flags, hooks, labels and room children that each row's gates and results name.
std::vector<room::WidgetNames> namesOf(const std::vector<WidgetRow>& rows);

}  // namespace widgets
