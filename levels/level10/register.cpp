/*
 * Adds the room's class under its scene symbol, then builds the clip list and hands it to
 * registerProps.
 */
#include "levels/level10/register.h"

#include "levels/level10/clips.h"
#include "levels/level10/esc_level10.h"
#include "room/prop_clip.h"

namespace levels::level10 {

void registerLevel10(engine::SymbolRegistry& symbols) {
    symbols.add<escLevel10>("escLevel10");
    const std::vector<room::NamedProp> clips = allClips();
    room::registerProps(symbols, clips);
}

}  // namespace levels::level10
