// The built-in rooms: one entry per level folder, gathered by the build.
#pragma once

#include <string_view>
#include <vector>

#include "engine/symbols.h"
#include "room/level_entry.h"
#include "room/name_check.h"
#include "widgets/row.h"

namespace levels {

// In level order.
const std::vector<room::LevelEntry>& builtInLevels();
// The entry whose symbol is `symbol` ("escLevel10"); null if no folder builds it.
const room::LevelEntry* findLevel(std::string_view symbol);
// The widget classes a level's scene data holds of its own, as rows of the widgets' table.
struct LevelWidgets {
    std::string_view symbol;  // the level's room, "escLevel" + N
    std::vector<widgets::WidgetRow> (*rows)();
};
const std::vector<LevelWidgets>& builtInWidgets();
// The rows of the level's own widget classes; none where it has none.
std::vector<widgets::WidgetRow> widgetRowsOf(std::string_view symbol);
// What those rows name of their room, for its name check.
std::vector<room::WidgetNames> widgetNamesOf(std::string_view symbol);
// Every built-in room with its scene clips and its own widget classes, registered under their scene
// symbols.
void registerLevels(engine::SymbolRegistry& symbols);

}  // namespace levels
