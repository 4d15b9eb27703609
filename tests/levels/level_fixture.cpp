#include "tests/levels/level_fixture.h"

#include <algorithm>
#include <filesystem>

#include "engine/names.h"

namespace levels::test {

std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(PLUMBROOK_SCENE_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

void LevelTest::startLevel(int level) {
    enterLevel(level);
    advance(200);  // longer than any generation's delay before its start
    ASSERT_TRUE(room().started());
}

int levelOf(const room::LevelEntry& entry) {
    return engine::numberAfter(entry.symbol, "escLevel").value_or(0);
}

}  // namespace levels::test
