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

// Loads every scene file; false with every problem in `errors`.
bool loadScenes(const std::string& directory, engine::SceneLibrary& library,
                std::vector<std::string>& errors);

// The window's scene files in three parts: `first`, all the loading screen needs (the shell's own file,
// which holds the stage and every symbol the shell shows); `rest`, read once the loading screen is on
// the screen; and `levels` (the files named level*), checked then but read only when the game first
// needs one of their symbols (LevelScenes). A start on another root, or a folder without the shell's
// file, reads all first.
struct SceneFiles {
    std::vector<std::string> first;
    std::vector<std::string> rest;
    std::vector<std::string> levels;
};
SceneFiles splitSceneFiles(std::vector<std::string> files, bool startingTheGame);
// Loads more scene files into the library and checks the whole library again; false with every
// problem in `errors`.
bool loadSceneFiles(const std::vector<std::string>& files, engine::SceneLibrary& library,
                    std::vector<std::string>& errors);

// What the loaded scene data lacks that the shell and the built-in rooms address by name; empty when
// the game can start on it.
std::vector<std::string> checkGameNeeds(const engine::SceneLibrary& library);

}  // namespace app
