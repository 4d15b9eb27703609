// The real window program under a virtual X display: it must reach its title screen and show
// something there, saved as a PNG that is neither blank nor of one colour.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene.h"
#include "platform/file_store.h"
#include "platform/file_system.h"
#include "tests/window/png_reader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "plumbrook-window-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts a program with `overrides` in its environment, `without` taken out of it, and its output in
// `log`; descriptors without close-on-exec stay open in it.
pid_t spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& overrides,
            const fs::path& log, const std::vector<std::string>& without = {}) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [k, v] : overrides) env[k] = v;
    env.erase("WAYLAND_DISPLAY");  // the program must draw into our display, not the desktop's
    for (const auto& name : without) env.erase(name);
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : envText) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status, or -1 when the program had to be killed after `limit`.
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A virtual X server on a display it picks itself, so parallel runs never collide.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(const fs::path& log) {
        int fds[2];
        if (pipe(fds) != 0) return;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x1000x24",
                      "-nolisten", "tcp"},
                     {}, log);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitFor(pid_, 5s);
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Case {
    const char* name;
    std::string scenes;
    std::vector<std::string> extraArgs;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Screenshot : public ::testing::TestWithParam<Case> {};

TEST_P(Screenshot, ReachesItsScreenAndShowsIt) {
    const Case& run = GetParam();
    engine::SceneLibrary library;
    const engine::LoadResult loaded = engine::loadSceneDirectory(run.scenes, library);
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front();

    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    VirtualDisplay x(tmp.path() / "xvfb.log");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start: " << readText(tmp.path() / "xvfb.log");

    const fs::path png = tmp.path() / "screen.png";
    std::vector<std::string> args = {PLUMBROOK_PROGRAM, "--windowed", "--screenshot", png.string()};
    args.insert(args.end(), run.extraArgs.begin(), run.extraArgs.end());
    const fs::path log = tmp.path() / "plumbrook.log";
    const pid_t pid = spawn(args,
                            {{"DISPLAY", x.display()},
                             {"SDL_VIDEODRIVER", "x11"},
                             {"SDL_AUDIODRIVER", "dummy"},
                             // SDL's own software renderer draws the same pixels on every machine and
                             // keeps the GL driver, whose leaks the sanitizers cannot name, out of it.
                             {"SDL_RENDER_DRIVER", "software"},
                             {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
                             {"LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS},
                             {"PLUMBROOK_DATA_DIR", tmp.path().string()}},
                            log);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(waitFor(pid, 60s), 0) << readText(log);

    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(window_test::readFile(png.string(), bytes)) << readText(log);
    window_test::Image image;
    std::string error;
    ASSERT_TRUE(window_test::decodePng(bytes, image, error)) << error;
    EXPECT_EQ(image.width, static_cast<int>(library.stage().width));
    EXPECT_EQ(image.height, static_cast<int>(library.stage().height));

    std::map<std::uint32_t, std::size_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        ++colours[std::uint32_t{image.rgba[i]} << 16 | std::uint32_t{image.rgba[i + 1]} << 8 |
                  image.rgba[i + 2]];
    std::size_t dominant = 0;
    for (const auto& [colour, count] : colours) dominant = std::max(dominant, count);
    const std::size_t pixels = image.rgba.size() / 4;
    EXPECT_GT(colours.size(), 2u) << "one colour, or nearly";
    // Art, captions and the banner cover a fair share of any screen; a blank one has nearly none.
    EXPECT_GT(pixels - dominant, pixels / 200) << "the screen is blank but for a few pixels";
}

// Where no display answers, SDL would draw into memory and the game would run on unseen.
TEST(Window, WithoutADisplaySaysSoInOneLineAndEnds) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    const fs::path log = tmp.path() / "plumbrook.log";
    const pid_t pid = spawn({PLUMBROOK_PROGRAM, "--windowed"},
                            {{"SDL_AUDIODRIVER", "dummy"},
                             {"XDG_RUNTIME_DIR", tmp.path().string()},
                             {"LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS},
                             {"PLUMBROOK_DATA_DIR", tmp.path().string()}},
                            log, {"DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(waitFor(pid, 30s), 1);
    const std::string said = readText(log);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("xvfb-run"), std::string::npos) << "how to run it anyway: " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// One game per data folder: a second start while another game holds the folder says so in one line
// and ends, leaving the folder as it found it, the other game's save in progress too.
TEST(Window, ASecondGameOnTheSameDataFolderSaysItIsRunningAndEnds) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    const fs::path data = tmp.path() / "data";
    fs::create_directory(data);
    std::ofstream(data / "Corvane") << "selectCnt=15\n";
    platform::PosixFileSystem files;
    platform::FileStore first(data.string(), "Corvane", files, [](const std::string&) {});
    ASSERT_FALSE(first.heldElsewhere());
    std::ofstream(data / "Corvane.tmp-live") << "selectCnt=16\n";
    auto folder = [&] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(data))
            contents[entry.path().filename().string()] = readText(entry.path());
        return contents;
    };
    const auto before = folder();

    const fs::path log = tmp.path() / "plumbrook.log";
    const pid_t pid = spawn({PLUMBROOK_PROGRAM, "--windowed"},
                            {{"SDL_AUDIODRIVER", "dummy"},
                             {"XDG_RUNTIME_DIR", tmp.path().string()},
                             {"LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS},
                             {"PLUMBROOK_DATA_DIR", data.string()}},
                            log, {"DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(waitFor(pid, 30s), 1);
    const std::string said = readText(log);
    EXPECT_NE(said.find("already running"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(folder(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Window, Screenshot,
    ::testing::Values(Case{"GameTitleScreen", GAME_SCENES, {}},
                      Case{"SceneRoot", DEMO_SCENES, {"--scenes", DEMO_SCENES, "--root", "DemoRoot"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
