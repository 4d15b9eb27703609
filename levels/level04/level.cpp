// Level 4: a generation-4 room built from its declaration; the robot, the lockers, the rocket and the
// switches are tables of their own.
#include "levels/level04/setup.h"
#include "room/level_entry.h"

namespace levels::level04 {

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
        .hideEveryStart = {"tmc1", "tmc"},
        .onPickup = pickupRemovals(),
    };
}

room::LevelEntry entry() { return {.generation = &room::G4, .declaration = roomSetup, .clips = allClips}; }

}  // namespace levels::level04
