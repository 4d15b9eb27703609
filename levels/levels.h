// The built-in rooms: one entry per level folder, gathered by the build.
#pragma once

#include <vector>

#include "engine/symbols.h"
#include "room/level_entry.h"
#include "room/name_check.h"
#include "widgets/row.h"

namespace levels {

// In level order, levels 1 to shell::kFirstDownloadedLevel - 1.
const std::vector<room::LevelEntry>& builtInLevels();
// Level `number`'s entry; null if no folder builds it.
const room::LevelEntry* findLevel(int number);
// The widget classes a level's scene data holds of its own, as rows of the widgets' table.
struct LevelWidgets {
    int level = 0;
    std::vector<widgets::WidgetRow> (*rows)() = nullptr;
};
const std::vector<LevelWidgets>& builtInWidgets();
// The rows of the level's own widget classes; none where it has none.
std::vector<widgets::WidgetRow> widgetRowsOf(int level);
// What those rows name of their room, for its name check.
std::vector<room::WidgetNames> widgetNamesOf(int level);
// Every built-in room under its scene symbol. A room's scene clips and its own widget classes are
// registered when the room is first made: the game then holds the classes, and has touched the code,
// of the rooms played so far only.
void registerLevels(engine::SymbolRegistry& symbols);

}  // namespace levels
