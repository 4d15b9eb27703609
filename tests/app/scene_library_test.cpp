// The game's scene data loads to the symbols recorded in scene_digests.txt, one fingerprint per symbol of
// everything its display tree is built from. A change of how the art is written (templates, moving art
// between files) must leave every fingerprint as it is; a change of the art itself changes the ones of
// the symbols it touches, and the file is written anew with
//   PLUMBROOK_WRITE_SCENE_DIGESTS=1 build/release/tests/app/scene_needs_tests --gtest_filter='SceneLibrary.*'
// so that the diff of scene_digests.txt shows which symbols the change touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene.h"
#include "tests/support/scene_dump.h"

namespace {

std::map<std::string, std::string> recorded() {
    std::map<std::string, std::string> out;
    std::ifstream in(SCENE_DIGESTS);
    std::string name, digest;
    while (in >> name >> digest) out.emplace(name, digest);
    return out;
}

TEST(SceneLibrary, TheGamesScenesLoadToTheRecordedSymbols) {
    std::vector<std::string> errors;
    const std::vector<std::string> files = engine::sceneFilesIn(PLUMBROOK_SCENE_DIR, errors);
    engine::SceneLibrary library;
    ASSERT_TRUE(app::loadSceneFiles(files, library, errors)) << errors.front();
    const std::map<std::string, std::string> now = scene_dump::digests(library);

    if (std::getenv("PLUMBROOK_WRITE_SCENE_DIGESTS")) {
        std::ofstream out(SCENE_DIGESTS);
        for (const auto& [name, digest] : now) out << name << ' ' << digest << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << SCENE_DIGESTS;
        return;
    }
    const std::map<std::string, std::string> before = recorded();
    ASSERT_FALSE(before.empty()) << SCENE_DIGESTS << " holds no symbols";
    for (const auto& [name, digest] : before) {
        auto it = now.find(name);
        if (it == now.end())
            ADD_FAILURE() << "symbol '" << name << "' is gone";
        else
            EXPECT_EQ(it->second, digest) << "symbol '" << name << "' changed";
    }
    for (const auto& [name, digest] : now)
        EXPECT_TRUE(before.count(name)) << "symbol '" << name << "' is new";
}

}  // namespace
