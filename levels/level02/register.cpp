/*
 * Adds the room class directly, then hands the same registry to registerClips for the scene clips.
 */
#include "levels/level02/register.h"

#include "levels/level02/clips.h"
#include "levels/level02/esc_level2.h"

namespace levels::level02 {

void registerLevel02(engine::SymbolRegistry& symbols) {
    symbols.add<escLevel2>("escLevel2");
    registerClips(symbols);
}

}  // namespace levels::level02
