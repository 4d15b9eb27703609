// Level 6: a generation-5 room, its declaration and scene clips, with a room class for its keypad.
#include <memory>

#include "levels/level06/clips.h"
#include "levels/level06/esc_level6.h"
#include "levels/level06/setup.h"
#include "room/level_entry.h"

namespace levels::level06 {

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
    return {.generation = &room::G5,
            .declaration = roomSetup,
            .clips = allClips,
            .makeRoom = [](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
                return std::make_shared<escLevel6>(init);
            }};
}

}  // namespace levels::level06
