// Level 3: a generation-3 room with a class of its own (the bead and lace stacks, the rods, the hover
// captions) and its declared clips.
#include <memory>

#include "levels/level03/clips.h"
#include "levels/level03/esc_level3.h"
#include "levels/level03/setup.h"
#include "room/level_entry.h"

namespace levels::level03 {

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
        .ownHooks = {"letGoOfItem", "pressRodSpot"},
    };
}

room::LevelEntry entry() {
    return {
        .generation = &room::G3,
        .declaration = roomSetup,
        .clips = allClips,
        .makeRoom = [](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
            return std::make_shared<escLevel3>(init);
        },
    };
}

}  // namespace levels::level03
