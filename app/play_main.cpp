// plumbrook-play: the game without a window, with fake services and virtual time.
//   plumbrook-play [--seed N] [--scenes DIR] [--package FILE] [--disturb] [--shots DIR] FILE.play
//       plays a script; exit 1 at its first failed line. --disturb presses back in the middle of every
//       wait and makes the taps since the last wall again (the walkthrough must still escape). --shots
//       writes a picture of the stage to DIR each time a command changes the screen, the view or a
//       panel, with an index.html; exit 1 as well when a picture shows a covered caption or a text that
//       does not read on its fill.
//   plumbrook-play --monkey N [--seed N] [--level shell|1..14] [--package FILE] [--replays DIR]
//       N random events against a fresh game for the level (every built level, the shell screens and,
//       with a package, the downloaded level 14 when no level is given); a fault leaves a replay script
//       in DIR. Exit 77 when the level asked for is not built into this game. --from plays a
//       walkthrough up to LINE (or a line the seed picks) first, so random play meets late states.
//   plumbrook-play --explore LEVEL [--seconds S] [--states N] [--jobs J] [--seed N] [--replays DIR]
//                  [--from FILE.play[:LINE]]
//       searches every state of the room that the player's moves reach, breadth first, from the room's
//       start (or from the walkthrough's LINE, or with no LINE from its room's start, its later lines
//       then telling states known to lead out) until none is left or a limit stops it; exit 1 on a
//       dead end or a fault, with the road to each written to DIR (docs/explore.md).
//   plumbrook-play [--scenes DIR] --check-scenes
//       loads every scene file and reports every error, every caption or text colour that does not read
//       on its fill and every child in its parent's caption band.
// --package serves that level package for levels 14 to 18 and loads it for real.
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/explore/explorer.h"
#include "app/game.h"
#include "app/headless_game.h"
#include "app/player/player.h"
#include "app/scene_folder.h"
#include "app/shots.h"
#include "app/soak/monkey.h"
#include "engine/names.h"
#include "platform/art/scene_check.h"
#include "platform/sdl/offscreen.h"
#include "shell/settings.h"

namespace {

constexpr int kNotBuilt = 77;  // CTest's "skipped"
constexpr int kLastBuiltIn = shell::kFirstDownloadedLevel - 1;

struct Options {
    std::string script;
    std::string scenes;  // empty: looked for where the game keeps it
    std::string package;
    std::string replays = ".";
    std::string shots;
    std::uint64_t seed = 1;
    long monkey = 0;
    int level = -1;    // -1: every one; 0: the shell screens
    std::string from;  // --from FILE.play[:LINE]
    int fromLine = 0;
    int explore = 0;  // the level to explore
    double seconds = 60;
    long states = 0;
    int jobs = 1;
    bool checkScenes = false;
    bool disturb = false;
};

int usage(const std::string& why) {
    std::cerr << "plumbrook-play: " << why << "\n"
              << "usage: plumbrook-play [--seed N] [--scenes DIR] [--package FILE] [--disturb] [--shots DIR] "
                 "FILE.play\n"
              << "       plumbrook-play --monkey N [--seed N] [--level shell|1..14] [--package FILE] "
                 "[--replays DIR] [--from FILE.play[:LINE]]\n"
              << "       plumbrook-play --explore 1..13 [--seconds S] [--states N] [--jobs J] [--seed N] "
                 "[--replays DIR] [--from FILE.play[:LINE]]\n"
              << "       plumbrook-play [--scenes DIR] --check-scenes\n";
    return 2;
}

template <class T>
bool wholeNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--check-scenes") {
            o.checkScenes = true;
        } else if (a == "--disturb") {
            o.disturb = true;
        } else if (a == "--scenes" || a == "--package" || a == "--replays" || a == "--shots") {
            if (!value(a == "--scenes"    ? o.scenes
                       : a == "--package" ? o.package
                       : a == "--shots"   ? o.shots
                                          : o.replays))
                return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!wholeNumber(v, o.seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
        } else if (a == "--monkey") {
            if (!value(v)) return false;
            if (!wholeNumber(v, o.monkey) || o.monkey <= 0) {
                error = "--monkey needs a number of events, not '" + v + "'";
                return false;
            }
        } else if (a == "--explore" || a == "--states" || a == "--jobs") {
            if (!value(v)) return false;
            long n = 0;
            if (!wholeNumber(v, n) || n <= 0 || (a == "--explore" && n > kLastBuiltIn) ||
                (a == "--jobs" && n > 64)) {
                error = a + " needs " +
                        (a == "--explore" ? "a level from 1 to " + std::to_string(kLastBuiltIn)
                                          : std::string("a positive whole number")) +
                        ", not '" + v + "'";
                return false;
            }
            if (a == "--states")
                o.states = n;
            else
                (a == "--explore" ? o.explore : o.jobs) = static_cast<int>(n);
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !(o.seconds >= 0) || o.seconds > 1e6) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return false;
            }
        } else if (a == "--from") {
            if (!value(v)) return false;
            const std::size_t colon = v.rfind(':');
            o.from = v;
            if (colon != std::string::npos && wholeNumber(v.substr(colon + 1), o.fromLine) && o.fromLine > 0)
                o.from = v.substr(0, colon);
            else
                o.fromLine = 0;
        } else if (a == "--level") {
            if (!value(v)) return false;
            if (v == "shell") {
                o.level = 0;
            } else if (!wholeNumber(v, o.level) || o.level < 1 || o.level > shell::kFirstDownloadedLevel) {
                error = "--level is shell or a level from 1 to " +
                        std::to_string(shell::kFirstDownloadedLevel) + ", not '" + v + "'";
                return false;
            }
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (o.script.empty()) {
            o.script = a;
        } else {
            error = "one script at a time";
            return false;
        }
    }
    if (o.monkey > 0 && !o.script.empty()) error = "--monkey plays no script";
    if (!o.shots.empty() && o.script.empty()) error = "--shots goes with a script";
    if (o.monkey == 0 && o.level >= 0) error = "--level goes with --monkey";
    if (o.monkey == 0 && o.explore == 0 && !o.from.empty()) error = "--from goes with --monkey or --explore";
    if (o.explore > 0 && (o.monkey > 0 || !o.script.empty() || o.level >= 0))
        error = "--explore plays no script and no random events";
    if (o.monkey == 0 && o.explore == 0 && !o.checkScenes && o.script.empty()) error = "no script given";
    return error.empty();
}

bool readPackage(const std::string& file, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

int playScript(const Options& options, const engine::SceneLibrary& library, app::HeadlessGame::Options game) {
    player::Script script;
    std::vector<std::string> errors;
    if (!player::loadScript(options.script, script, errors)) {
        for (const auto& e : errors) std::cerr << e << '\n';
        return 1;
    }
    app::HeadlessGame headless(library, options.seed, shell::defaultSettings(), std::move(game));
    headless.runtime().diagnostics().setSink([](const std::string& m) { std::cerr << m << '\n'; });
    std::unique_ptr<platform::sdl::OffscreenStage> stage;
    std::unique_ptr<app::ShotRecorder> shots;
    if (!options.shots.empty()) {
        std::string why;
        std::error_code ec;
        std::filesystem::create_directories(options.shots, ec);
        if (ec) why = "cannot make " + options.shots + ": " + ec.message();
        if (!ec) stage = platform::sdl::OffscreenStage::open(library.stage(), why);
        if (!stage) {
            std::cerr << "plumbrook-play: no pictures: " << why << '\n';
            return 1;
        }
        shots = std::make_unique<app::ShotRecorder>(options.shots, *stage, headless);
    }
    headless.start();
    player::Player p(headless.runtime(), headless, std::cout);
    p.setDisturbing(options.disturb);
    if (shots) {
        shots->start(headless.runtime());
        p.setAfterCommand([&shots](const player::Command& c, engine::Runtime& runtime) {
            shots->afterCommand(c, runtime);
        });
    }
    const bool played = p.run(script);
    const bool looked = !shots || shots->finish(options.script, std::cerr);
    return played && looked ? 0 : 1;
}

int playMonkey(const Options& options, const engine::SceneLibrary& library, app::HeadlessGame::Options game) {
    // The levels this game is built with are the room classes it registers.
    std::set<int> builtLevels;
    {
        app::HeadlessGame probe(library, options.seed, shell::defaultSettings());
        for (int n = 1; n <= kLastBuiltIn; ++n)
            if (probe.runtime().symbols().contains(engine::composeName("escLevel", n))) builtLevels.insert(n);
    }
    auto built = [builtLevels](int level) { return builtLevels.count(level) != 0; };
    std::vector<int> levels;
    {
        if (options.level > 0 && options.level <= kLastBuiltIn && !built(options.level)) {
            std::cout << "plumbrook-play: level " << options.level << " is not built into this game\n";
            return kNotBuilt;
        }
        if (options.level == shell::kFirstDownloadedLevel && game.package.empty()) {
            std::cout << "plumbrook-play: the downloaded level needs --package\n";
            return kNotBuilt;
        }
        if (options.level >= 0) {
            levels.push_back(options.level);
        } else {
            levels.push_back(0);
            for (int n = 1; n <= kLastBuiltIn; ++n)
                if (built(n)) levels.push_back(n);
            if (!game.package.empty()) levels.push_back(shell::kFirstDownloadedLevel);
        }
    }
    app::soak::MonkeySetup setup{library, shell::defaultSettings(), std::move(game),
                                 built,   options.package,          options.replays};
    bool ok = true;
    for (int level : levels)
        ok = app::soak::playMonkey(
                 setup, {level, options.monkey, options.seed, options.from, options.fromLine}, std::cout) &&
             ok;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse(argc, argv, options, error)) return usage(error);
    if (options.scenes.empty()) {
        const app::SceneFolder folder = app::findSceneFolder();
        if (folder.path.empty()) {
            std::cerr << "plumbrook-play: " << app::noSceneDataMessage(folder) << '\n';
            return 1;
        }
        options.scenes = folder.path;
    }

    engine::SceneLibrary library;
    std::vector<std::string> errors;
    bool loaded = app::loadScenes(options.scenes, library, errors);
    for (const auto& e : errors) std::cerr << e << '\n';
    if (options.checkScenes) {
        if (loaded) {
            // Sound means the game can start on it, everything it addresses by name is there, and the
            // art's own colours and caption places follow what the renderer does.
            for (std::vector<std::string> found :
                 {app::checkGameNeeds(library), platform::art::checkSceneLooks(library)})
                for (const std::string& e : found) {
                    std::cerr << e << '\n';
                    errors.push_back(e);
                }
        }
        const bool sound = errors.empty();
        std::cout << (sound ? "scene files are sound: " + std::to_string(library.symbols().size()) +
                                  " symbols\n"
                            : std::to_string(errors.size()) + " problem(s) in the scene files\n");
        return sound ? 0 : 1;
    }
    if (!loaded) return 1;

    app::HeadlessGame::Options game;
    if (!options.package.empty() && !readPackage(options.package, game.package)) {
        std::cerr << "plumbrook-play: cannot read the level package " << options.package << '\n';
        return 1;
    }
    if (options.explore > 0) {
        const app::explore::ExploreSetup setup{library, shell::defaultSettings(), std::move(game)};
        const app::explore::ExploreRun run{options.explore, options.from,    options.fromLine,
                                           options.seed,    options.seconds, options.states,
                                           options.jobs,    options.replays};
        return app::explore::explore(setup, run, std::cout) ? 0 : 1;
    }
    return options.monkey > 0 ? playMonkey(options, library, std::move(game))
                              : playScript(options, library, std::move(game));
}
