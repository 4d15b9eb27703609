// A display tick where nothing but frame numbers changes must not allocate: counted by replacing the
// global allocation functions in this test program only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/runtime.h"

namespace {
std::atomic<long> allocations{0};
}

// GCC cannot see that these replacements pair malloc with free by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

TEST(SteadyTick, AllocatesNothing) {
    SceneLibrary library;
    std::string children;
    for (int i = 0; i < 200; ++i)
        children += std::string(i ? "," : "") + R"({"name":"a)" + std::to_string(i) + R"(","symbol":")" +
                    (i % 4 ? "Box" : "Anim") + R"(","x":0,"y":0})";
    LoadResult r = parseSceneFile("t.json", R"({"symbols":{"World":{"children":[)" + children + R"(]},
        "Box":{"look":{"width":4,"height":4}},"Anim":{"frames":3}}})",
                                  library);
    ASSERT_TRUE(r.ok());
    Runtime runtime(library);
    runtime.stage().addChild(runtime.create("World", "root"));
    int ticks = 0;
    runtime.stage().child("root")->onStage(Event::EnterFrame, "count", [&] { ++ticks; });
    runtime.advance(1000);  // warm up the reused buffers
    long before = allocations.load();
    runtime.advance(5000);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(ticks, 100);
}

}  // namespace
}  // namespace engine
