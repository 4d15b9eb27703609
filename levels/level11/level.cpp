// Level 11: a generation-10 room with two walls, built entirely from its declaration.
#include "levels/level11/clips.h"
#include "levels/level11/setup.h"
#include "room/level_entry.h"

namespace levels::level11 {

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
    };
}

room::LevelEntry entry() { return {.generation = &room::G10, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level11
