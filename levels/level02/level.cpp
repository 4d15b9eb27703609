// Level 2: a generation-2 room with a class of its own (the held flags, the consume requests, the stars),
// its declared clips and the clips with code of their own (the sequences and the toy shelves).
#include <memory>

#include "levels/level02/clips.h"
#include "levels/level02/esc_level2.h"
#include "levels/level02/setup.h"
#include "room/level_entry.h"

namespace levels::level02 {

room::RoomSetup roomSetup() {
    return {
        .level = kLevel,
        .items = kItems,
        .flags = flags(),
        .views = views(),
        .panels = panels(),
        .ownHooks = {"moveinventory", "starfun", "starcolfun", "toyfunhole", "backfunc", "prefunc"},
    };
}

room::LevelEntry entry() {
    return {
        .generation = &room::G2,
        .declaration = roomSetup,
        .clips = declaredClips,
        .registerOwnClips = registerClips,
        .makeRoom = [](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
            return std::make_shared<escLevel2>(init);
        },
    };
}

}  // namespace levels::level02
