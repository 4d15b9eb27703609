// Level 10: a generation-10 room built entirely from its declaration.
#include "levels/level10/clips.h"
#include "levels/level10/setup.h"
#include "room/level_entry.h"

namespace levels::level10 {

// The fields must stay in the order in which RoomSetup declares them, since designated
// initialisers may not be reordered.
room::RoomSetup roomSetup() {
    return {
        .level = kLevel,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        .useRules = useRules(),
        .panels = panels(),
        .hooks = hooks(),
        .props = propStates(),
        .clearsHighlightsEveryStart = true,
        .endShowsBlocker = false,
    };
}

// Names roomSetup and allClips without calling them, so making the entry builds no flags, views or
// clips yet.
room::LevelEntry entry() { return {.generation = &room::G10, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level10
