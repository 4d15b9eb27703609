#include "app/game.h"

#include <cstdlib>

#include "levels/levels.h"
#include "shell/shell.h"
#include "widgets/register.h"

namespace app {

void registerGame(engine::SymbolRegistry& registry, shell::Services& services,
                  const shell::Settings& settings) {
    shell::registerShell(registry, services, settings);
    levels::registerLevels(registry);
    widgets::registerWidgets(registry);
}

std::string sceneDirectory() {
    if (const char* dir = std::getenv("PLUMBROOK_SCENES"); dir && *dir) return dir;
    return PLUMBROOK_SCENE_DIR;
}

bool loadScenes(const std::string& directory, engine::SceneLibrary& library,
                std::vector<std::string>& errors) {
    engine::LoadResult r = engine::loadSceneDirectory(directory, library);
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    return r.ok();
}

}  // namespace app
