// Everything the game is made of, put together once for the window and the headless player alike.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/symbols.h"
#include "shell/services.h"

namespace app {

// Registers every class of the game under its scene symbol: the shell, the rooms with their scene
// clips, and the puzzle widgets.
void registerGame(engine::SymbolRegistry& registry, shell::Services& services,
                  const shell::Settings& settings);

// The folder of the scene files: $PLUMBROOK_SCENES when set, else the one the build was made with.
std::string sceneDirectory();

// Loads every scene file; false with every problem in `errors`.
bool loadScenes(const std::string& directory, engine::SceneLibrary& library,
                std::vector<std::string>& errors);

// What the loaded scene data lacks that the shell and the built-in rooms address by name; empty when
// the game can start on it.
std::vector<std::string> checkGameNeeds(const engine::SceneLibrary& library);

}  // namespace app
