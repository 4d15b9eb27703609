// Level 12: a generation-10 room, built entirely from its declaration.
#include "levels/level12/clips.h"
#include "levels/level12/setup.h"
#include "room/level_entry.h"

namespace levels::level12 {

room::RoomSetup roomSetup() {
    return {
        .level = kLevel,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        .useRules = useRules(),
        .panels = panels(),
        .hooks = hooks(),
    };
}

room::LevelEntry entry() {
    return {.symbol = "escLevel12", .generation = &room::G10, .declaration = roomSetup, .clips = allClips};
}

}  // namespace levels::level12
