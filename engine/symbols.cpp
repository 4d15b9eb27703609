/*
 * Finds a symbol's factory by exact name, giving null or a pointer into the registry's own map.
 */
#include "engine/symbols.h"

namespace engine {

const SymbolRegistry::Factory* SymbolRegistry::find(const std::string& symbol) const {
    auto it = factories_.find(symbol);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine
