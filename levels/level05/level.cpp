// Level 5: a generation-5 room with a class of its own for the device's motion, its declared clips
// and the lights.
#include <memory>

#include "levels/level05/clips.h"
#include "levels/level05/esc_level5.h"
#include "levels/level05/setup.h"
#include "room/level_entry.h"

namespace levels::level05 {

room::RoomSetup roomSetup() {
    return {
        .level = kLevel,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        .useRules = useRules(),
        .panels = panels(),
        // The first start sets the room listening to the device's motion.
        .everyStart = {{{}, {room::hook("listenToMotion")}}},
        .ownHooks = {"listenToMotion"},
        // Where level 5 departs from its generation: its own panel motion and the B paging of five pages.
        .panelMotion =
            room::PanelMotion{
                .in = {486.95, 202.85}, .inSeconds = 0.5, .out = {-1789.4, 353.7}, .outSeconds = 0.5},
        .paging = &room::pagingB5,
    };
}

room::LevelEntry entry() {
    return {
        .generation = &room::G5,
        .declaration = roomSetup,
        .clips = allClips,
        .makeRoom = [](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
            return std::make_shared<escLevel5>(init);
        },
    };
}

}  // namespace levels::level05
