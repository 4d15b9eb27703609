// Level 8: a generation-5 room with two walls, built from its declaration; it places two of level 7's
// clip classes as well.
#include "levels/level08/setup.h"
#include "room/level_entry.h"

namespace levels::level08 {

using namespace room;

RoomSetup roomSetup() {
    return {
        .level = kLevel,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        // Both walls start the level again at every entry; once the door is open, the start keeps the
        // room behind both blockers.
        .startViews = {"bg1", "bg2"},
        .useRules = useRules(),
        .panels = panels(),
        .hooks = hooks(),
        .everyStart = {{when("use5"), {showBlocker(), showInRoom("panel_stop_mc")}}},
        // Where level 8 departs from its generation: its panel motion, no view buttons to update, and ophide
        // hidden at the first start only.
        .panelMotion =
            PanelMotion{
                .in = {518.15, 246.85}, .inSeconds = 0.5, .out = {-1237.85, 246.85}, .outSeconds = 0.5},
        .viewButtons = false,
        .ophideAtFirstStart = true,
        .ophideEveryStart = false,
    };
}

room::LevelEntry entry() { return {.generation = &room::G5, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level08
