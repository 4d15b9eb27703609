/*
 * Tries a few folders in a fixed order and keeps the first that is a directory, noting each place
 * tried so that a failed search can be explained in one line.
 */
#include "app/scene_folder.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

SceneFolder findSceneFolder(const ScenePlaces& places) {
    SceneFolder found;
    auto tryPlace = [&](const std::string& dir, const std::string& shown) {
        // After a hit, later places are neither tested nor noted, so `looked` ends with the folder
        // that was found.
        if (!found.path.empty()) return;
        found.looked.push_back(shown);
        // With an error code, is_directory gives false for a path it cannot examine instead of
        // throwing.
        std::error_code ignored;
        if (!dir.empty() && fs::is_directory(dir, ignored)) found.path = dir;
    };
    if (!places.program.empty()) {
        // With /opt/x/bin/plumbrook and ../share/plumbrook/scenes this gives
        // /opt/x/share/plumbrook/scenes.
        const std::string beside =
            (places.program.parent_path() / PLUMBROOK_SCENES_BESIDE_PROGRAM).lexically_normal().string();
        tryPlace(beside, beside);
    }
    tryPlace(places.buildTree, places.buildTree);
    // An unset variable is still noted: the empty folder can never match, but the message then
    // tells the player the variable exists.
    if (places.environment)
        tryPlace(*places.environment, "$PLUMBROOK_SCENES=" + *places.environment);
    else
        tryPlace({}, "$PLUMBROOK_SCENES (not set)");
    return found;
}

SceneFolder findSceneFolder() {
    // If the link cannot be read the path is empty, and the place beside the program is skipped.
    std::error_code unknown;
    const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
    std::optional<std::string> environment;
    if (const char* dir = std::getenv("PLUMBROOK_SCENES"); dir && *dir) environment = dir;
    return findSceneFolder({program, PLUMBROOK_SCENE_DIR, environment});
}

std::string noSceneDataMessage(const SceneFolder& folder) {
    std::string line = "no scene data: looked in ";
    for (std::size_t i = 0; i < folder.looked.size(); ++i) line += (i ? ", " : "") + folder.looked[i];
    return line + "; --scenes DIR gives a folder";
}

}  // namespace app
