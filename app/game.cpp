/*
 * Puts the shell and the levels together: registers their classes, loads scene files from a folder
 * or from a list, and checks the loaded scenes for the names the code relies on. The loaders
 * append to the caller's error list without clearing it, and their result tells only whether that
 * one call succeeded.
 */
#include "app/game.h"

#include <algorithm>
#include <filesystem>

#include "levels/levels.h"
#include "room/name_check.h"
#include "shell/scene_needs.h"
#include "shell/shell.h"

namespace app {

namespace {

constexpr const char* kShellSceneFile = "shell.json";
constexpr const char* kLevelSceneFilePrefix = "level";

}  // namespace

void registerGame(engine::SymbolRegistry& registry, shell::Services& services,
                  const shell::Settings& settings) {
    shell::registerShell(registry, services, settings);
    levels::registerLevels(registry);
}

bool loadScenes(const std::string& directory, engine::SceneLibrary& library,
                std::vector<std::string>& errors) {
    engine::LoadResult r = engine::loadSceneDirectory(directory, library);
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    return r.ok();
}

SceneFiles splitSceneFiles(std::vector<std::string> files, bool startingTheGame) {
    const auto shell = std::find_if(files.begin(), files.end(), [](const std::string& f) {
        return std::filesystem::path(f).filename() == kShellSceneFile;
    });
    if (!startingTheGame || shell == files.end()) return {std::move(files), {}, {}};
    // The shell's path is copied before the erase, which invalidates the iterator to it.
    SceneFiles split{{*shell}, {}, {}};
    files.erase(shell);
    // Only the file name is tested, not its folder: scenes/level3.json goes to `levels`,
    // level/menu.json to `rest`. The order within each part stays that of the list.
    for (std::string& file : files)
        (std::filesystem::path(file).filename().string().starts_with(kLevelSceneFilePrefix) ? split.levels
                                                                                            : split.rest)
            .push_back(std::move(file));
    return split;
}

bool loadSceneFiles(const std::vector<std::string>& files, engine::SceneLibrary& library,
                    std::vector<std::string>& errors) {
    engine::LoadResult r = engine::loadSceneFiles(files, library);
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    return r.ok();
}

std::vector<std::string> checkGameNeeds(const engine::SceneLibrary& library) {
    // Problems are gathered from the shell and every built-in level instead of stopping at the
    // first, so one run shows them all.
    std::vector<std::string> problems = shell::checkShellScene(library);
    for (const room::LevelEntry& level : levels::builtInLevels()) {
        // A level may have no clip function; it is then checked with an empty list.
        const std::vector<room::NamedProp> clips =
            level.clips ? level.clips() : std::vector<room::NamedProp>{};
        for (std::string& p : room::checkNames(*level.generation, level.declaration(), level.symbol(), clips,
                                               library, levels::widgetNamesOf(level.number)))
            problems.push_back(std::move(p));
    }
    return problems;
}

}  // namespace app
