// The sample level package end to end: served by a loopback HTTP server that the test starts itself,
// downloaded with the real downloader, checked with the real SHA-256, loaded from memory, and played
// from its tile to the level-complete page.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/digest.h"
#include "platform/downloader.h"
#include "platform/module_loader.h"
#include "shell/level_container.h"
#include "shell_fixture.h"

// POSIX leaves it to the program to declare this variable. It is passed to posix_spawnp so that
// the server process inherits the test's environment.
extern char** environ;

namespace shell::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// vector and no error, which is why the first test asserts that the package is not empty.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An output stream does not create directories, so they are made first. Truncation matters when a
// shorter file replaces a longer one: no old tail may remain.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string hex(const platform::Sha256& digest) {
    std::string s;
    // Two digits and the terminating null. The zero padding keeps two characters per byte, so 0x0a
    // becomes "0a" and not "a".
    char buf[3];
    for (std::uint8_t b : digest) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        s += buf;
    }
    return s;
}

// A port on 127.0.0.1 that nothing listens on (the kernel just handed it out and it was closed again).
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which asks bind to pick a free one. getsockname
    // then reads back which it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is stored in network byte order and has to be swapped before it is used as a
    // number.
    return ntohs(addr.sin_port);
}

// `python3 -m http.server` on a free loopback port, serving one directory; stopped with the object.
class LoopbackServer {
  public:
    // Returns once the server has printed its first line, so by then it is listening and its port
    // is known. If the pipe or the process fails, the port stays 0, which serve() checks.
    explicit LoopbackServer(const fs::path& root) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, where the port is announced.
        // Its standard error, which http.server uses for the request log, is discarded.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string dir = root.string();
        // With "-u" the line comes at once; output to a pipe would otherwise wait in Python's
        // buffer. Port 0 lets the kernel choose, so parallel runs do not collide.
        const char* argv[] = {"python3", "-u",        "-m",          "http.server", "0",
                              "--bind",  "127.0.0.1", "--directory", dir.c_str(),   nullptr};
        // The pid is unspecified after a failed spawn, so it is set back to -1, which the read
        // loop and the destructor both test.
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, const_cast<char* const*>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
        std::string line;
        // Bytes are read singly to stop right after the newline. The parent has closed its own
        // write end, so a child that exits early gives end of file here and the loop ends.
        char c;
        while (pid_ > 0 && line.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1) line += c;
        ::close(out[0]);
        // The searched text is six characters long, hence the 6. stoi stops at the first character
        // that is not a digit, so "40123 (http..." gives 40123.
        if (auto at = line.find(" port "); at != std::string::npos) port_ = std::stoi(line.substr(at + 6));
    }
    // The early return matters: kill with pid 0 or -1 signals many processes instead of one.
    // waitpid then collects the child, so no zombie is left behind.
    ~LoopbackServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    // A copy would signal and wait for the same process a second time.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Counts the loads it passes on, so a test can tell that bad bytes never reached the dynamic linker.
class CountingLoader final : public ModuleLoader {
  public:
    LoadResult load(std::span<const std::uint8_t> bytes) override {
        ++loads;
        return real.load(bytes);
    }
    platform::MemfdModuleLoader real;
    int loads = 0;
};

// Runs the shell with the real downloader, digest and module loader, while the store, sound,
// browser and the rest stay fakes. A test calls serve() first and then plays through the fixture's
// taps.
class DownloadedEndToEnd : public ShellTest {
  protected:
    // Puts the given bytes on the server but sets the expected digest from the unaltered package.
    // So a test can serve changed bytes and get a mismatch, or pass a port on which nobody
    // answers. A failed assertion here returns from serve() alone, not from the test.
    void serve(const std::vector<std::uint8_t>& bytes, std::optional<int> port = std::nullopt) {
        writeFile(dir / ("games/tarnwell/level" + std::to_string(kFirstDownloadedLevel) + ".so"), bytes);
        server = std::make_unique<LoopbackServer>(dir);
        ASSERT_GT(server->port(), 0) << "the loopback server did not start";
        Settings s = testSettings();
        s.levelServer = "http://127.0.0.1:" + std::to_string(port.value_or(server->port()));
        s.levelDigests[0] = hex(*platform::sha256(package));
        Services real{
            fakes().store,   fakes().sound,         downloader,        digest,        loader, fakes().browser,
            fakes().adverts, fakes().accelerometer, fakes().lifecycle, fakes().random};
        registerShell(runtime().symbols(), real, s);
    }
    void TearDown() override {
        ShellTest::TearDown();
        runtime().clearStage();  // the clips go before the real services they use, declared below
        // With an error code remove_all does not throw, so a directory that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Real time passes for the download; game time moves on in small steps meanwhile.
    bool waitFor(const std::function<bool()>& done) {
        // The steady clock is not affected by changes of the system time. Each round waits up to
        // 20 ms of real time but moves the game by 5 ms. The condition is evaluated once more
        // after the loop, so success in the last round still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            waitForPosted(std::chrono::milliseconds(20));
            advance(5);
        }
        return done();
    }
    bool levelShown() { return root->find("cont_mc.ldr") != nullptr; }
    // True after success and failure alike. It is false while there is no level container on the
    // stage or its download has not been created.
    bool downloadEnded() {
        auto* host = dynamic_cast<LevelContainer*>(root->find("cont_mc"));
        return host && host->downloaded() && !host->downloaded()->downloading();
    }
    void leaveThroughTheOptions() {
        tap("options");
        advance(500);
        tap("optionsPanel.levelSelectBtn");
        EXPECT_EQ(screen(), "levelpage");
    }

    const std::vector<std::uint8_t> package = readFile(SAMPLE_LEVEL_PACKAGE);
    // The process id and the test's name keep runs in parallel from sharing a directory.
    const fs::path dir =
        fs::temp_directory_path() / ("plumbrook-levels-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<LoopbackServer> server;
    platform::CurlDownloader downloader{loop()};
    platform::OpenSslDigest digest;
    CountingLoader loader;
};

TEST_F(DownloadedEndToEnd, SampleLevelPlaysFromItsTileToTheLevelCompletePage) {
    ASSERT_FALSE(package.empty());
    serve(package);
    toLevelSelect();
    startLevel(kFirstDownloadedLevel);
    ASSERT_TRUE(waitFor([&] { return levelShown(); })) << "the package never arrived";
    EXPECT_FALSE(shown("loader_mc"));
    EXPECT_NE(root->tId(kFirstDownloadedLevel), 0u);

    tap("cont_mc.ldr.hotspot1");
    EXPECT_EQ(clip("cont_mc.ldr").currentLabel(), "zoom1");
    tap("cont_mc.ldr.key_mc");
    EXPECT_TRUE(shown("cont_mc.ldr.bar.item1"));
    tap("cont_mc.ldr.back_btn");
    tap("cont_mc.ldr.bar.item1");
    EXPECT_EQ(clip("cont_mc.ldr.bar.item1").currentFrame(), 2);
    advance(3'000);
    tap("cont_mc.ldr.door");
    advance(400);  // the door's opening frames
    EXPECT_EQ(clip("cont_mc.ldr.door").currentFrame(), 6);
    EXPECT_FALSE(clip("options").visible);
    // How far the game's time got while waiting varies from run to run, so the count has a lower
    // bound, and the expected score is worked out from it.
    const int seconds = root->timeCount(kFirstDownloadedLevel);
    EXPECT_GE(seconds, 3);
    advance(500);
    ASSERT_EQ(screen(), "escapepage");
    EXPECT_EQ(clip("levelscore_txt").text(), std::to_string(5000000 / seconds));
    EXPECT_EQ(fakes().store.flushed().at("selectCnt"), kFirstDownloadedLevel + 1) << "it opens the next tile";
    EXPECT_EQ(fakes().store.flushed().at("gameScore" + std::to_string(kFirstDownloadedLevel)),
              5000000 / seconds);
    advance(20);
    tap("nextbtnn");
    EXPECT_TRUE(clip("coml.comlevel.levl" + std::to_string(kFirstDownloadedLevel + 1)).currentFrame() == 2);
}

TEST_F(DownloadedEndToEnd, AFlippedByteOrATruncatedFileIsNeverLoaded) {
    std::vector<std::uint8_t> flipped = package;
    // A single bit changes and the length stays the same, so the size cannot give the damage away;
    // the digest has to.
    flipped[flipped.size() / 2] ^= 0x20;
    serve(flipped);
    toLevelSelect();
    // The first attempt downloads the flipped file. At its end the file is replaced by the package
    // less its last 100 bytes, which the second attempt gets. The load count must stay 0 over
    // both.
    for (int attempt = 0; attempt < 2; ++attempt) {
        startLevel(kFirstDownloadedLevel);
        advance(10);
        ASSERT_TRUE(waitFor([&] { return downloadEnded(); }));
        advance(100);
        EXPECT_EQ(loader.loads, 0);
        EXPECT_FALSE(levelShown());
        EXPECT_TRUE(shown("download_msg"));
        leaveThroughTheOptions();
        advance(500);
        writeFile(dir / ("games/tarnwell/level" + std::to_string(kFirstDownloadedLevel) + ".so"),
                  {package.begin(), package.end() - 100});
    }
}

TEST_F(DownloadedEndToEnd, ARefusedConnectionSaysSoAndKeepsTheWayOut) {
    // The server does run, but the address given to the shell uses a port without a listener, so
    // the connection is refused.
    serve(package, closedPort());
    toLevelSelect();
    startLevel(kFirstDownloadedLevel);
    ASSERT_TRUE(waitFor([&] { return downloadEnded(); }));
    advance(100);
    EXPECT_EQ(loader.loads, 0);
    EXPECT_EQ(clip("download_msg").text(), "There is no connection to the level server.");
    leaveThroughTheOptions();
}

}  // namespace
}  // namespace shell::test
