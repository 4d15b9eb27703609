// Level 7: a generation-5 room built from its declaration; only the order puzzle has code of its own.
#include "levels/level07/setup.h"
#include "room/level_entry.h"

namespace levels::level07 {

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
    return {.symbol = "escLevel7", .generation = &room::G5, .declaration = roomSetup, .clips = allClips};
}

}  // namespace levels::level07
