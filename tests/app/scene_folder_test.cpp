// Where the game looks for its scene data: beside an installed program first, then the build's folder,
// then $PLUMBROOK_SCENES; and what it says when none holds any.
#include "app/scene_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using platform::testing::TempDir;

// Each case creates just the folders it wants and passes the same three places to the search, so
// only what exists on disk decides the result.
TEST(SceneFolder, TheFirstPlaceThatHoldsScenesWins) {
    TempDir temp;
    const fs::path tmp = temp.path();
    // An install's layout: the program in bin/, its data under share/ of the same prefix.
    const fs::path program = tmp / "prefix" / "bin" / "plumbrook";
    // This path is not handed to findSceneFolder, which has to work it out from the program's
    // path: from prefix/bin/plumbrook up to prefix, then down into share.
    const std::string installed = (tmp / "prefix" / "share" / "plumbrook" / "scenes").string();
    const std::string build = (tmp / "source" / "scenes").string();
    const std::string environment = (tmp / "elsewhere").string();
    struct Case {
        const char* what;
        bool installed, build, environment;
        std::string expected;
    };
    // Each case takes away the place that won the one before, so the next in order has to be
    // chosen although later ones exist.
    const Case cases[] = {
        {"an install, its source tree still there", true, true, true, installed},
        {"a development build", false, true, true, build},
        {"a build whose source tree has moved", false, false, true, environment},
    };
    for (const Case& c : cases) {
        // The first case creates all three folders; left in place, the installed one would win the
        // later cases too.
        fs::remove_all(tmp / "prefix");
        fs::remove_all(tmp / "source");
        fs::remove_all(environment);
        // Only the program's folder is made, not the program, so the search must manage with the
        // path alone. The scene folders are left empty as well: being there is enough to be
        // chosen.
        fs::create_directories(program.parent_path());
        const std::pair<bool, std::string> places[] = {
            {c.installed, installed}, {c.build, build}, {c.environment, environment}};
        for (const auto& [wanted, dir] : places)
            if (wanted) fs::create_directories(dir);
        const app::SceneFolder found = app::findSceneFolder({program, build, environment});
        EXPECT_EQ(found.path, c.expected) << c.what;
    }
}

// Runs once with the variable unset and once with it naming a folder that does not exist. Both
// find nothing, but the message must tell the two apart.
TEST(SceneFolder, FindingNoneSaysWhereItLookedInOneLine) {
    TempDir temp;
    const fs::path tmp = temp.path();
    const fs::path program = tmp / "bin" / "plumbrook";
    const std::string build = (tmp / "gone" / "scenes").string();
    for (const std::optional<std::string>& environment :
         {std::optional<std::string>{}, std::optional<std::string>{(tmp / "missing").string()}}) {
        const app::SceneFolder found = app::findSceneFolder({program, build, environment});
        // An empty path is how the result says that no place was found.
        EXPECT_EQ(found.path, "");
        const std::string line = app::noSceneDataMessage(found);
        // With the program at bin/plumbrook under the temporary folder, the installed place is
        // share/plumbrook/scenes beside bin.
        EXPECT_NE(line.find((tmp / "share" / "plumbrook" / "scenes").string()), std::string::npos) << line;
        EXPECT_NE(line.find(build), std::string::npos) << line;
        EXPECT_NE(
            line.find(environment ? "$PLUMBROOK_SCENES=" + *environment : "$PLUMBROOK_SCENES (not set)"),
            std::string::npos)
            << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

}  // namespace
