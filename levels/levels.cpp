/*
 * Finds built-in rooms and their widget rows by scanning for a level number, and registers each
 * room with a callback that adds its clips and widget rows.
 */
#include "levels/levels.h"

#include "widgets/register.h"

namespace levels {

const room::LevelEntry* findLevel(int number) {
    for (const room::LevelEntry& e : builtInLevels())
        if (e.number == number) return &e;
    return nullptr;
}

std::vector<widgets::WidgetRow> widgetRowsOf(int level) {
    for (const LevelWidgets& w : builtInWidgets())
        if (w.level == level) return w.rows();
    return {};
}

std::vector<room::WidgetNames> widgetNamesOf(int level) { return widgets::namesOf(widgetRowsOf(level)); }

void registerLevels(engine::SymbolRegistry& symbols) {
    // The callback keeps `e` by reference, so the entries must stay in place until the room is
    // first made.
    for (const room::LevelEntry& e : builtInLevels())
        room::registerRoom(symbols, e, [&symbols, &e] {
            room::registerClips(symbols, e);
            widgets::registerRows(symbols, widgetRowsOf(e.number));
        });
}

}  // namespace levels
