// Costs of the display runtime: one display tick over a large tree, hit testing, and building and
// tearing down a view's children.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "engine/runtime.h"

namespace {

// 2,000 clips in 20 groups of 100; every tenth clip plays a 4-frame animation. View: 300 children on
// frame 2 of a two-frame room.
std::string sceneJson() {
    std::string groups, members, view;
    // Members form a grid of 10 by 10: clip 37 lands at x 420, y 90. The comma goes before each
    // entry but the first, since JSON allows no trailing one.
    for (int i = 0; i < 100; ++i) {
        if (i) members += ",";
        members += R"({"name":"c)" + std::to_string(i) + R"(","symbol":")" + (i % 10 == 0 ? "Anim" : "Box") +
                   R"(","x":)" + std::to_string((i % 10) * 60) + R"(,"y":)" + std::to_string((i / 10) * 30) +
                   "}";
    }
    // Groups are shifted by only 20 pixels a step (group 6 sits at 40, 20), so their members
    // overlap and a point can lie over several clips.
    for (int g = 0; g < 20; ++g) {
        if (g) groups += ",";
        groups += R"({"name":"g)" + std::to_string(g) + R"(","symbol":"Group","x":)" +
                  std::to_string((g % 4) * 20) + R"(,"y":)" + std::to_string((g / 4) * 20) + "}";
    }
    for (int i = 0; i < 300; ++i) {
        if (i) view += ",";
        view += R"({"name":"v)" + std::to_string(i) + R"(","symbol":"Box","frames":2,"x":)" +
                std::to_string((i % 20) * 50) + R"(,"y":)" + std::to_string((i / 20) * 40) + "}";
    }
    return R"({"symbols":{
      "World":{"look":{"width":1200,"height":700},"children":[)" +
           groups + R"(]},
      "Group":{"children":[)" +
           members + R"(]},
      "Room":{"frames":2,"autoplay":false,"children":[)" +
           view + R"(]},
      "Box":{"look":{"width":40,"height":20}},
      "Anim":{"frames":4,"look":{"width":40,"height":20}}}})";
}

struct Game {
    // Declared before the runtime, so it is filled first and destroyed last.
    engine::SceneLibrary library;
    std::unique_ptr<engine::Runtime> runtime;
    Game() {
        engine::parseSceneFile("bench.json", sceneJson(), library);
        runtime = std::make_unique<engine::Runtime>(library);
    }
    engine::Clip& add(const char* symbol) {
        auto c = runtime->create(symbol, symbol);
        // Taken before the pointer is moved into the stage, which then owns the clip.
        engine::Clip& ref = *c;
        runtime->stage().addChild(std::move(c));
        return ref;
    }
};

void DisplayTick2000Clips200Playing(benchmark::State& state) {
    Game g;
    g.add("World");
    // The division may round down, so one millisecond is added to make each advance longer than a
    // frame: at 24 frames a second, 41 becomes 42, past the period of 41.67.
    const engine::Millis tick = 1000 / g.runtime->stageSettings().frameRate + 1;
    for (auto _ : state) g.runtime->advance(tick);
}
BENCHMARK(DisplayTick2000Clips200Playing);

void HitTest1000RandomPoints(benchmark::State& state) {
    Game g;
    g.add("World");
    // The fixed seed gives the same points on each run, and they are drawn before timing starts,
    // so results can be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, 1200), y(0, 700);
    std::vector<engine::Point> points(1000);
    for (auto& p : points) p = {x(rng), y(rng)};
    for (auto _ : state)
        for (const auto& p : points) benchmark::DoNotOptimize(g.runtime->hitTest(p));
}
BENCHMARK(HitTest1000RandomPoints);

void CreateAndDestroy300ChildView(benchmark::State& state) {
    Game g;
    engine::Clip& room = g.add("Room");
    for (auto _ : state) {
        // The room does not autoplay, so it starts on frame 1. Going to frame 2 creates the 300
        // boxes, and going back detaches them and hands them to the runtime for destruction.
        g.runtime->turn([&] {
            room.gotoAndStop(2);
            room.gotoAndStop(1);
        });
    }
    state.SetItemsProcessed(state.iterations());
}
// The fixed count replaces the library's own choice of how many iterations to run.
BENCHMARK(CreateAndDestroy300ChildView)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
