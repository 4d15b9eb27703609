// Level 13: the last generation-10 room, built entirely from its declaration; its finish ends the
// built-in game on the totals page.
#include "levels/level13/clips.h"
#include "levels/level13/setup.h"
#include "room/level_entry.h"

namespace levels::level13 {

room::RoomSetup roomSetup() {
    return {
        .level = kLevel,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        .useRules = useRules(),
        .panels = panels(),
        .hooks = hooks(),
        .stackables = stackables(),
        .props = propStates(),
        // Where level 13 departs from its generation: its panels come in from the left in half a second
        // and leave to the right.
        .panelMotion = room::PanelMotion{.from = {{-737.65, 309.95}},
                                         .in = {527.35, 309.95},
                                         .inSeconds = 0.5,
                                         .out = {1815.35, 309.95},
                                         .outSeconds = 0.5},
    };
}

room::LevelEntry entry() { return {.generation = &room::G10, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level13
