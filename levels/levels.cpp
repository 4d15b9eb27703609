#include "levels/levels.h"

namespace levels {

const room::LevelEntry* findLevel(std::string_view symbol) {
    for (const room::LevelEntry& e : builtInLevels())
        if (e.symbol == symbol) return &e;
    return nullptr;
}

void registerLevels(engine::SymbolRegistry& symbols) {
    for (const room::LevelEntry& e : builtInLevels()) room::registerLevel(symbols, e);
}

}  // namespace levels
