// Plays a script against the demo room: plumbrook-demo SCENE_DIR SCRIPT
#include <iostream>

#include "app/player/player.h"
#include "engine/runtime.h"
#include "tests/demo/demo_room.h"

namespace {

// Answers the player's questions about the demo. The room is looked up by the name root on each
// call, so that name must match the one main creates it under; with no such child the screen is an
// empty string.
class DemoProbe : public player::Probe {
  public:
    explicit DemoProbe(engine::Runtime& rt) : rt_(rt) {}
    std::string screen() const override { return room() ? room()->currentLabel() : std::string(); }
    engine::Clip* room() const override { return rt_.stage().child("root"); }
    std::optional<long> flag(const std::string&, std::string& why) const override {
        why = "the demo room has no flags";
        return std::nullopt;
    }

  private:
    engine::Runtime& rt_;
};

}  // namespace

// Returns 2 for wrong arguments, 1 when loading or the script fails, and 0 when the script passes.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: plumbrook-demo SCENE_DIR SCRIPT\n";
        return 2;
    }
    engine::SceneLibrary library;
    engine::LoadResult loaded = engine::loadSceneDirectory(argv[1], library);
    for (const auto& e : loaded.errors) std::cerr << e << '\n';
    if (!loaded.ok()) return 1;
    player::Script script;
    std::vector<std::string> errors;
    if (!player::loadScript(argv[2], script, errors)) {
        for (const auto& e : errors) std::cerr << e << '\n';
        return 1;
    }
    engine::Runtime runtime(library);
    // The class is registered before create asks for the symbol, so that the root is built as a
    // DemoRoot with its frame scripts.
    runtime.symbols().add<demo::DemoRoot>("DemoRoot");
    runtime.stage().addChild(runtime.create("DemoRoot", "root"));
    DemoProbe probe(runtime);
    player::Player p(runtime, probe, std::cout);
    return p.run(script) ? 0 : 1;
}
