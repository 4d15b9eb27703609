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
        .props = propStates(),
        // Where level 12 departs from its generation: its panels slide in from the left in half a second
        // and leave off the right edge.
        .panelMotion = room::PanelMotion{.from = engine::Point{-737.65, 309.95},
                                         .in = {527.35, 309.95},
                                         .inSeconds = 0.5,
                                         .out = {1815.35, 309.95},
                                         .outSeconds = 0.5},
    };
}

room::LevelEntry entry() { return {.generation = &room::G10, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level12
