// Opening links: the program gets the link as one argument, untouched, and is reaped afterwards.
#include "platform/browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "temp_dir.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

// Children of this process that have ended but were not waited for.
int zombieChildren() {
    int zombies = 0;
    // Entries without a readable status file yield no lines, so both flags stay false and they are
    // not counted.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream status(entry.path() / "status");
        std::string line;
        bool zombie = false;
        bool ours = false;
        while (std::getline(status, line)) {
            if (line.starts_with("State:")) zombie = line.find('Z') != std::string::npos;
            // "PPid:" is five characters long, and stoi skips the blank space after it.
            if (line.starts_with("PPid:")) ours = std::stoi(line.substr(5)) == ::getpid();
        }
        if (zombie && ours) ++zombies;
    }
    return zombies;
}

// Runs the browser against a script that records its arguments. The members build on each other in
// order: script and argsFile need dir, and browser needs script.
class Links : public ::testing::Test {
  protected:
    // The script fills a .part file and renames it at the end, so once argsFile exists it is
    // complete.
    void SetUp() override {
        // Writes each argument it gets on a line of its own, then says it is done.
        testing::writeWhole(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                        argsFile + ".part'\nmv '" + argsFile + ".part' '" + argsFile + "'\n");
        ::chmod(script.c_str(), 0700);
    }
    bool waitForArgs() {
        // Up to 500 waits of 10 ms, about 5 s, ending as soon as the file is there.
        for (int i = 0; i < 500 && !testing::exists(argsFile); ++i) std::this_thread::sleep_for(10ms);
        return testing::exists(argsFile);
    }

    TempDir dir;
    std::string script = dir.file("fake-open");
    std::string argsFile = dir.file("args");
    std::vector<std::string> messages;
    XdgBrowser browser{[this](const std::string& m) { messages.push_back(m); }, script};
};

TEST_F(Links, HandsTheLinkOverAsOneArgumentWithoutAShell) {
    // A shell would split this link at its spaces and run the touch, creating the file checked
    // below. As the script writes one line per argument, a split link would also show as several
    // lines.
    const std::string link =
        "https://example.com/a b?x=1&y=$(touch " + dir.file("pwned") + ");`id` 'q\" | cat";
    browser.open(link);
    ASSERT_TRUE(waitForArgs());
    EXPECT_EQ(testing::readWhole(argsFile), link + "\n");
    EXPECT_FALSE(testing::exists(dir.file("pwned")));
    EXPECT_TRUE(messages.empty());

    int zombies = 1;
    // The file can appear before the child has been reaped, so the count gets about 2 s to fall to
    // 0.
    for (int i = 0; i < 200 && (zombies = zombieChildren()) != 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(zombies, 0);
}

TEST_F(Links, RefusesWhatIsNotAWebLink) {
    // Another scheme, an option, a bare path, a script link and an empty string: each is refused
    // with one message, which makes the 5 below.
    for (const std::string link :
         {"file:///etc/passwd", "--help", "/etc/passwd", "javascript:alert(1)", ""}) {
        browser.open(link);
    }
    // There is no event to wait for when nothing should start, so a fixed pause gives a wrongly
    // started script time to write its file.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(testing::exists(argsFile));
    EXPECT_EQ(messages.size(), 5u);
}

TEST(Browser, MissingProgramIsReportedNotFatal) {
    std::vector<std::string> messages;
    XdgBrowser browser([&](const std::string& m) { messages.push_back(m); }, "plumbrook-no-such-program");
    browser.open("https://example.com/");
    // Read without waiting: the failed start is already reported when open returns.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("plumbrook-no-such-program"), std::string::npos);
}

}  // namespace
}  // namespace platform
