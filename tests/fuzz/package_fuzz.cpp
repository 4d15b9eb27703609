// A level package's bytes after the digest check, which this target leaves out so the fuzzer can reach
// what follows it: the structure check the bytes meet before the dynamic linker sees them, and the scene
// the package brings, added at run time against the game's own symbols. The first byte chooses which.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "platform/elf_check.h"

namespace {

// A little of what is loaded before a package arrives, for its scene to clash with and build on.
const char* kBase = R"({"symbols": {"Mainclass": {"frames": 2, "labels": {"addlevel": 2}},
                                    "Base": {"look": {"width": 10, "height": 10}}}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        (void)platform::checkSharedObject(rest);
        return 0;
    }
    engine::SceneLibrary base;
    if (!engine::parseSceneFile("base.json", kBase, base).ok()) __builtin_trap();
    engine::Runtime runtime(base);
    runtime.diagnostics().setSink([](const std::string&) {});
    const std::string scene(reinterpret_cast<const char*>(rest.data()), rest.size());
    if (runtime.addScene("package level14", scene).ok()) {
        // A scene that passed is one the game would build: build each of its symbols once.
        engine::SceneLibrary names;
        (void)engine::parseSceneFile("names", scene, names);
        for (const auto& entry : names.symbols()) runtime.turn([&] { (void)runtime.create(entry.first); });
    }
    return 0;
}
