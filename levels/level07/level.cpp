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
        // Where level 7 departs from its generation: its panel motion, and ophide hidden at the first start
        // only.
        .panelMotion =
            room::PanelMotion{
                .in = {500.55, 236.25}, .inSeconds = 0.5, .out = {-1219.45, 236.25}, .outSeconds = 0.5},
        .ophideAtFirstStart = true,
        .ophideEveryStart = false,
    };
}

room::LevelEntry entry() { return {.generation = &room::G5, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level07
