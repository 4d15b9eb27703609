/*
 * Gathers the level's tables into one setup, which the constructor passes to the Room base with
 * G10; fields not assigned keep their defaults.
 */
#include "levels/level10/esc_level10.h"

#include "levels/level10/setup.h"
#include "room/generation.h"

namespace levels::level10 {

room::RoomSetup roomSetup() {
    room::RoomSetup s;
    s.level = kLevel;
    s.items = kItems;
    s.flags = flags();
    s.views = views();
    s.useRules = useRules();
    s.panels = panels();
    s.hooks = hooks();
    return s;
}

escLevel10::escLevel10(const engine::ClipInit& init) : Room(init, room::G10, roomSetup()) {}

}  // namespace levels::level10
