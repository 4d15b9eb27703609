/*
 * Gathers the level's separately declared parts into one setup value, which the constructor hands
 * to the base room together with the generation 1 rules.
 */
#include "levels/level01/esc_level1.h"

#include "levels/level01/setup.h"
#include "room/generation.h"

namespace levels::level01 {

room::RoomSetup roomSetup() {
    room::RoomSetup s;
    s.level = 1;
    s.items = kItems;
    s.flags = flags();
    s.views = views();
    s.useRules = useRules();
    s.panels = panels();
    s.hooks = hooks();
    s.onPickup = onPickup();
    s.onSelect = onSelect();
    return s;
}

escLevel1::escLevel1(const engine::ClipInit& init) : Room(init, room::G1, roomSetup()) {}

}  // namespace levels::level01
