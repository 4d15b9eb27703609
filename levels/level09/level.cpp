// Level 9: a generation-9 room built from its declaration.
#include "levels/level09/clips.h"
#include "levels/level09/setup.h"
#include "room/level_entry.h"

namespace levels::level09 {

// The designated initialisers must follow the order in which RoomSetup declares its members; a
// member left out keeps its default.
room::RoomSetup roomSetup() {
    return {
        .level = kLevel,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        .useRules = useRules(),
        .panels = panels(),
        .hooks = hooks(),
        .hideAtFirstStart = {"homepanel_mc", "stopAction_mc", "pauseBg_mc"},
        .pickupSteps = pickupSteps(),
        .storedWithoutCompaction = {3, 6, 13, 14},
    };
}

// roomSetup is handed over uncalled, so making an entry builds none of the level's tables.
room::LevelEntry entry() { return {.generation = &room::G9, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level09
