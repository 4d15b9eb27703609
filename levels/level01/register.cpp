/*
 * Adds the room class itself, then the level's declared clips, to the registry under their scene
 * symbols.
 */
#include "levels/level01/register.h"

#include "levels/level01/clips.h"
#include "levels/level01/esc_level1.h"
#include "room/prop_clip.h"

namespace levels::level01 {

void registerLevel01(engine::SymbolRegistry& symbols) {
    symbols.add<escLevel1>("escLevel1");
    const std::vector<room::NamedProp> clips = allClips();
    room::registerProps(symbols, clips);
}

}  // namespace levels::level01
