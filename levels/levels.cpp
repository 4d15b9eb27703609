#include "levels/levels.h"

#include "levels/level01/register.h"
#include "levels/level02/register.h"
#include "levels/level10/register.h"

namespace levels {

void registerLevels(engine::SymbolRegistry& symbols) {
    level01::registerLevel01(symbols);
    level02::registerLevel02(symbols);
    level10::registerLevel10(symbols);
}

}  // namespace levels
