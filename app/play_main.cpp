// plumbrook-play: the game without a window, with fake services and virtual time.
//   plumbrook-play [--seed N] [--scenes DIR] FILE.play    play a script; exit 1 at its first failed line
//   plumbrook-play [--scenes DIR] --check-scenes          load every scene file and report every error
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/headless_game.h"
#include "app/player/player.h"
#include "shell/settings.h"

namespace {

struct Options {
    std::string script;
    std::string scenes = app::sceneDirectory();
    std::uint64_t seed = 1;
    bool checkScenes = false;
};

int usage(const std::string& why) {
    std::cerr << "plumbrook-play: " << why << "\n"
              << "usage: plumbrook-play [--seed N] [--scenes DIR] FILE.play\n"
              << "       plumbrook-play [--scenes DIR] --check-scenes\n";
    return 2;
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
        if (a == "--check-scenes") {
            o.checkScenes = true;
        } else if (a == "--scenes") {
            if (!value(o.scenes)) return false;
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return false;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.seed);
            if (ec != std::errc() || end != s.data() + s.size()) {
                error = "--seed needs a whole number, not '" + s + "'";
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
    if (!o.checkScenes && o.script.empty()) error = "no script given";
    return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse(argc, argv, options, error)) return usage(error);

    engine::SceneLibrary library;
    std::vector<std::string> errors;
    bool loaded = app::loadScenes(options.scenes, library, errors);
    for (const auto& e : errors) std::cerr << e << '\n';
    if (options.checkScenes) {
        std::cout << (loaded ? "scene files are sound: " + std::to_string(library.symbols().size()) + " symbols\n"
                             : std::to_string(errors.size()) + " problem(s) in the scene files\n");
        return loaded ? 0 : 1;
    }
    if (!loaded) return 1;

    player::Script script;
    if (!player::loadScript(options.script, script, errors)) {
        for (const auto& e : errors) std::cerr << e << '\n';
        return 1;
    }
    app::HeadlessGame game(library, options.seed, shell::defaultSettings());
    game.runtime().diagnostics().setSink([](const std::string& m) { std::cerr << m << '\n'; });
    game.start();
    player::Player p(game.runtime(), game, std::cout);
    return p.run(script) ? 0 : 1;
}
