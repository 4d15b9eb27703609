#include "levels/levels.h"

#include "widgets/register.h"

namespace levels {

const room::LevelEntry* findLevel(std::string_view symbol) {
    for (const room::LevelEntry& e : builtInLevels())
        if (e.symbol == symbol) return &e;
    return nullptr;
}

std::vector<widgets::WidgetRow> widgetRowsOf(std::string_view symbol) {
    for (const LevelWidgets& w : builtInWidgets())
        if (w.symbol == symbol) return w.rows();
    return {};
}

std::vector<room::WidgetNames> widgetNamesOf(std::string_view symbol) {
    return widgets::namesOf(widgetRowsOf(symbol));
}

void registerLevels(engine::SymbolRegistry& symbols) {
    for (const room::LevelEntry& e : builtInLevels()) room::registerLevel(symbols, e);
    for (const LevelWidgets& w : builtInWidgets()) widgets::registerRows(symbols, w.rows());
}

}  // namespace levels
