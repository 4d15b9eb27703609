// Level 1: a generation-1 room (everything reacts on a click, back always leads to the wall, panels have
// no blocker) built from its declaration.
#include "levels/level01/clips.h"
#include "levels/level01/setup.h"
#include "room/level_entry.h"

namespace levels::level01 {

room::RoomSetup roomSetup() {
    return {
        .level = 1,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        .useRules = useRules(),
        .panels = panels(),
        .hooks = hooks(),
        .onPickup = onPickup(),
        .onSelect = onSelect(),
        .props = propStates(),
    };
}

room::LevelEntry entry() { return {.generation = &room::G1, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level01
