// Where the game's scene data lies, whether the game runs installed, copied elsewhere or from its build.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the places to look in are made from.
struct ScenePlaces {
    std::filesystem::path program;           // the running program's own file; empty when unknown
    std::string buildTree;                   // the folder the build was made with
    std::optional<std::string> environment;  // $PLUMBROOK_SCENES
};

struct SceneFolder {
    std::string path;                 // empty when no place holds scene data
    std::vector<std::string> looked;  // every place tried, in order, as a player would read it
};

// The data beside the program (bin/../share/plumbrook/scenes) comes first, so an install works
// wherever its prefix is copied to; then the build's folder, for a development build; then
// $PLUMBROOK_SCENES, for a build whose source tree has moved.
SceneFolder findSceneFolder(const ScenePlaces& places);
// The same for this program, from /proc/self/exe, the folder compiled in and its environment.
SceneFolder findSceneFolder();

// The one line a start without scene data says.
std::string noSceneDataMessage(const SceneFolder& folder);

}  // namespace app
