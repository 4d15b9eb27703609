// The scene loader on any bytes: what a built-in scene file or a downloaded package's scene may hold.
// Parsed, checked and laid out as loadSceneFiles does; an error list is a good answer, a crash, a hang
// or a runaway allocation is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::SceneLibrary library;
    engine::LoadResult result =
        engine::parseSceneFile("fuzz.json", std::string(reinterpret_cast<const char*>(data), size), library);
    library.validate(result.errors);
    library.layout();
    return 0;
}
