// Costs of the whole game, played headlessly on virtual time with the invariants off: every walkthrough
// from the title to its escape (and all of them in a row, the whole built-in game), and in each level
// the view with the most clips on the stage that its walkthrough passes through: one display tick
// there, and hit testing there.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/headless_game.h"
#include "app/player/player.h"
#include "app/scene_folder.h"
#include "shell/settings.h"

namespace {

namespace fs = std::filesystem;

// The process's high-water mark, which never falls: a benchmark's figure includes whatever peak
// earlier ones in the same run reached.
double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux gives kilobytes
}

struct Game {
    explicit Game(const engine::SceneLibrary& library)
        : headless(library, 1, shell::defaultSettings(), {.checkInvariants = false, .package = {}}),
          player(headless.runtime(), headless, out) {
        headless.start();
    }
    // Plays the script's first `count` commands; false at a failed one.
    bool play(const player::Script& script, std::size_t count) {
        // A count beyond the script's end plays the whole script, and a count of 0 plays nothing
        // and succeeds.
        for (std::size_t i = 0; i < count && i < script.commands.size(); ++i) {
            std::string failure;
            if (!player.execute(script.commands[i], failure)) return false;
        }
        return true;
    }
    // The player is built from both headless and out, so it must stay the last member.
    std::ostringstream out;
    app::HeadlessGame headless;
    player::Player player;
};

std::size_t clipsOnStage(const engine::Clip& c) {
    // The clip itself counts, so an empty stage gives 1. Hidden clips count too.
    std::size_t n = 1;
    for (const auto& child : c.children()) n += clipsOnStage(*child);
    return n;
}

// The first point of the script where the stage holds the most clips.
std::size_t heaviestPoint(const engine::SceneLibrary& library, const player::Script& script,
                          std::string& view, std::size_t& clips) {
    // Plays on a game of its own and returns a number of commands, not an index, ready to pass to
    // play(). If the counts after each command are 120, 300, 300 and 250, the result is 2. A
    // failing command ends the search with the best point so far.
    Game game(library);
    std::size_t best = 0;
    clips = 0;
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
        // Wrapping one command as a script carries the same game forward, where replaying from the
        // start would cost more with each step.
        if (!game.play({script.file, {script.commands[i]}}, 1)) break;
        const std::size_t n = clipsOnStage(game.headless.runtime().stage());
        // Strictly greater, so the earliest of equal points wins.
        if (n > clips) {
            clips = n;
            best = i + 1;
            engine::Clip* room = game.headless.room();
            // Without a room the screen names the view.
            view = room ? room->currentLabel() : game.headless.screen();
        }
    }
    return best;
}

// Registration keeps its own copy of the arguments, so the library comes as a pointer and is not
// copied. Each script gets a new game, whose start and teardown are part of the measured time.
void playWalkthroughs(benchmark::State& state, const engine::SceneLibrary* library,
                      std::vector<player::Script> scripts) {
    for (auto _ : state) {
        for (const player::Script& script : scripts) {
            Game game(*library);
            if (!game.play(script, script.commands.size())) {
                // SkipWithError does not leave the loop by itself, hence the return.
                state.SkipWithError((script.file + " fails: " + game.out.str()).c_str());
                return;
            }
        }
    }
    state.counters["peak_MiB"] = peakMemoryMiB();
}

void displayTick(benchmark::State& state, const engine::SceneLibrary* library, player::Script script) {
    std::string view;
    std::size_t clips = 0;
    const std::size_t at = heaviestPoint(*library, script, view, clips);
    // The search's game has gone on past the heaviest point, so a new one replays just the
    // commands up to it. All of this happens before timing starts.
    Game game(*library);
    game.play(script, at);
    engine::Runtime& runtime = game.headless.runtime();
    const engine::Millis tick = runtime.tickInterval();
    for (auto _ : state) runtime.advance(tick);
    // The game runs on while it is measured, so the count describes the stage at the start of the
    // loop.
    state.SetLabel(view + ", " + std::to_string(clips) + " clips");
}

void hitTest(benchmark::State& state, const engine::SceneLibrary* library, player::Script script) {
    std::string view;
    std::size_t clips = 0;
    const std::size_t at = heaviestPoint(*library, script, view, clips);
    Game game(*library);
    game.play(script, at);
    engine::Runtime& runtime = game.headless.runtime();
    const engine::StageSettings& stage = runtime.stageSettings();
    std::vector<engine::Point> grid;  // 40 x 24 points over the stage
    // Points sit at cell centres, so none falls on the stage's edge: on a stage 1200 wide, x runs
    // from 15 to 1185.
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 24; ++j)
            grid.push_back({stage.width * (i + 0.5) / 40, stage.height * (j + 0.5) / 24});
    for (auto _ : state)
        for (engine::Point p : grid) benchmark::DoNotOptimize(runtime.hitTest(p));
    // One iteration tests all 960 points. Counting them as items adds a rate per point beside the
    // time for the whole grid.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grid.size()));
    state.SetLabel(view + ", " + std::to_string(clips) + " clips");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The registered benchmarks hold this object's address, so it must be loaded before they run
    // and outlive them.
    static engine::SceneLibrary library;
    std::vector<std::string> errors;
    if (!app::loadScenes(app::findSceneFolder().path, library, errors)) {
        for (const auto& e : errors) std::cerr << e << '\n';
        return 1;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(PLUMBROOK_WALKTHROUGHS))
        if (entry.path().extension() == ".play") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes the order of the benchmarks and of the scripts
    // within WholeGame.
    std::sort(files.begin(), files.end());

    std::vector<player::Script> all;
    for (const fs::path& file : files) {
        player::Script script;
        // A script that does not load is left out and its errors are printed after the loop, while
        // the others still run.
        if (!player::loadScript(file.string(), script, errors)) continue;
        const std::string name = file.stem().string();
        all.push_back(script);
        benchmark::RegisterBenchmark(("Walkthrough/" + name).c_str(), playWalkthroughs, &library,
                                     std::vector<player::Script>{script})
            ->Unit(benchmark::kMillisecond);
        // Searching backwards from position 0 tests for a prefix: only names that begin with
        // "level" get the two view benchmarks.
        if (name.rfind("level", 0) != 0) continue;
        benchmark::RegisterBenchmark(("DisplayTick/" + name).c_str(), displayTick, &library, script)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("HitTest/" + name).c_str(), hitTest, &library, script)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& e : errors) std::cerr << e << '\n';
    benchmark::RegisterBenchmark("WholeGame/every-walkthrough", playWalkthroughs, &library, all)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
