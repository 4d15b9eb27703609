// The scene check asks what the game addresses by name, so "sound" means the game can start on it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game.h"
#include "engine/scene.h"

namespace app {
namespace {

// Returns the file's text unparsed, so that a test can alter it. A file that cannot be opened
// gives an empty string.
std::string sceneText(const std::string& file) {
    std::ifstream in(std::string(PLUMBROOK_SCENE_DIR) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// True when at least one problem contains the text, so a test can name the part it cares about and
// leave other problems aside.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const std::string& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

TEST(SceneNeeds, TheGamesOwnScenesHaveEverythingItAddresses) {
    engine::SceneLibrary library;
    std::vector<std::string> errors;
    ASSERT_TRUE(loadScenes(PLUMBROOK_SCENE_DIR, library, errors)) << errors.front();
    for (const std::string& p : checkGameNeeds(library)) ADD_FAILURE() << p;
}

TEST(SceneNeeds, WhatTheShellOrARoomCannotDoWithoutIsNamed) {
    const std::string shell = sceneText("shell.json");
    // Replaces the first occurrence of cut in a copy of the shell's text. Text that is not found
    // fails the test, as the case would otherwise run on an unaltered shell.
    auto without = [&](const std::string& cut, const std::string& with) {
        std::string text = shell;
        const std::size_t at = text.find(cut);
        // EXPECT is needed here: a failing ASSERT returns without a value, which a lambda
        // returning a string cannot do.
        EXPECT_NE(at, std::string::npos) << cut;
        if (at != std::string::npos) text.replace(at, cut.size(), with);
        return text;
    };
    // Names are altered, not deleted, which keeps the JSON well formed. The last case leaves the
    // shell as it is and lacks only the levels.
    const struct {
        const char* what;
        std::string text;
        const char* mentions;
    } cases[] = {
        {"no root", without("\"Mainclass\": {", "\"Rootless\": {"), "no symbol 'Mainclass'"},
        {"no options button", without("{\"name\": \"options\",", "{\"name\": \"optionz\","), "'options'"},
        {"no level select", without("\"levelpage\": 4", "\"levelPage\": 4"), "no screen label 'levelpage'"},
        {"only the shell", shell, "escLevel1: no such symbol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneLibrary library;
        engine::LoadResult r = engine::parseSceneFile("shell.json", c.text, library);
        // Validation adds to the same error list, so ok() is asked after it. Each variant must
        // load soundly, leaving the fault for checkGameNeeds to find.
        library.validate(r.errors);
        ASSERT_TRUE(r.ok()) << r.errors.front();
        EXPECT_TRUE(mentions(checkGameNeeds(library), c.mentions));
    }
    engine::SceneLibrary empty;
    EXPECT_TRUE(mentions(checkGameNeeds(empty), "no symbol 'Mainclass'")) << "an empty folder is not sound";
}

}  // namespace
}  // namespace app
