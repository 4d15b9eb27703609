// Checks a room's declaration and its clips' declarations against the flags the room declares and the
// scene data, so that a misspelt flag, label, hook or child is found by a test instead of in play.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "room/behaviours.h"
#include "room/generation.h"
#include "room/setup.h"

namespace room {

// What a widget class of the room names of it: its gates' flags and its results' steps.
struct WidgetNames {
    std::string symbol{};
    NameUse uses{};
};

// Every problem found, each naming the room, clip or widget symbol and the name at fault; empty when all
// is well.
std::vector<std::string> checkNames(const Generation& gen, const RoomSetup& setup,
                                    const std::string& roomSymbol, std::span<const NamedProp> props,
                                    const engine::SceneLibrary& library,
                                    std::span<const WidgetNames> widgets = {});

}  // namespace room
