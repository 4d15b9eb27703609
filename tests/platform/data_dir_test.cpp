/*
 * Checks where progress is kept, with a lookup function standing in for the process environment.
 * openCorvane puts its store in the directory so chosen; without one it still returns a store,
 * whose flush fails with a message.
 */
#include "platform/data_dir.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/corvane.h"
#include "temp_dir.h"

namespace platform {
namespace {

// The override is used as it is, while the other two get a subfolder added. An empty variable
// counts as unset, and a relative XDG_DATA_HOME or HOME is passed over.
TEST(ProgressDirectory, FollowsOverrideThenXdgThenHome) {
    const struct {
        std::map<std::string, std::string> env;
        std::string expected;  // empty: no directory
    } cases[] = {
        {{{"PLUMBROOK_DATA_DIR", "/tmp/t"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/t"},
        {{{"XDG_DATA_HOME", "/x/share"}, {"HOME", "/h"}}, "/x/share/plumbrook"},
        {{{"PLUMBROOK_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/plumbrook"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/share/plumbrook"},
        {{{"HOME", "relative"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const EnvLookup env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            // Null means unset, as with getenv, and differs from a variable set to an empty
            // string. The pointer stays valid because the map outlives the call.
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string error;
        EXPECT_EQ(progressDirectory(env, error), c.expected);
        // An error is given exactly when no directory is found.
        EXPECT_EQ(error.empty(), !c.expected.empty());
    }
}

TEST(Corvane, LivesInTheDataDirectory) {
    testing::TempDir dir;
    PosixFileSystem fs;
    std::vector<std::string> messages;
    const EnvLookup env = [&](const char* name) -> const char* {
        return std::string_view(name) == "PLUMBROOK_DATA_DIR" ? dir.path().c_str() : nullptr;
    };
    auto store = openCorvane(
        fs, [&](const std::string& m) { messages.push_back(m); }, env);
    EXPECT_EQ(store->path(), dir.file("Corvane"));
    store->set("selectCnt", 15);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(testing::readWhole(dir.file("Corvane")), "selectCnt=15\n");

    auto homeless = openCorvane(
        fs, [&](const std::string& m) { messages.push_back(m); },
        [](const char*) -> const char* { return nullptr; });
    EXPECT_FALSE(homeless->flush());
    // Both stores report into the same list, so a count of 1 also shows that the first one stayed
    // silent.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("HOME"), std::string::npos);
}

}  // namespace
}  // namespace platform
