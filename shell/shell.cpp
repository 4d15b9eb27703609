/*
 * Fills the symbol registry with factories, then has the runtime build the root through one of
 * them, so registration has to come before startGame. The root and the link clips draw on one
 * shared copy of the settings. Later lookups find the root by the stage name it was created with.
 */
#include "shell/shell.h"

#include <memory>

#include "shell/level_container.h"
#include "shell/link_clips.h"
#include "shell/preloader.h"

namespace shell {

namespace {

constexpr const char* kRootName = "root";

}  // namespace

void registerShell(engine::SymbolRegistry& registry, Services& services, const Settings& settings) {
    auto shared = std::make_shared<const Settings>(settings);
    // The capture copies the services object, and mutable lets the factory pass that copy on as
    // non-const.
    registry.add("Mainclass", [services, shared](const engine::ClipInit& init) mutable {
        return std::make_shared<Mainclass>(init, services, *shared);
    });
    registry.add<PreloaderClass>("PreloaderClass");
    registry.add<LevelContainer>("LevelContainer");
    const Links links(services.browser, shared);
    registry.add("Symbol70_3918", [links](const engine::ClipInit& init) {
        return std::make_shared<Symbol70_3918>(init, links);
    });
    registry.add("iopfsdf_3920", [links](const engine::ClipInit& init) {
        return std::make_shared<iopfsdf_3920>(init, links);
    });
    registry.add("rfgethrytgyh_4970", [links](const engine::ClipInit& init) {
        return std::make_shared<rfgethrytgyh_4970>(init, links);
    });
}

Mainclass* startGame(engine::Runtime& runtime) {
    auto root = runtime.createAs<Mainclass>("Mainclass", kRootName);
    if (!root) {
        runtime.diagnostics().error("startGame: \"Mainclass\" is not registered as the shell's root");
        return nullptr;
    }
    // Taken before the move hands the clip to the stage; the caller gets a pointer that owns
    // nothing.
    Mainclass* raw = root.get();
    runtime.turn([&] { runtime.stage().addChild(std::move(root)); });
    return raw;
}

Mainclass* rootOf(engine::Runtime& runtime) {
    return dynamic_cast<Mainclass*>(runtime.stage().child(kRootName));
}

RoomHost* hostOf(engine::Runtime& runtime) { return rootOf(runtime); }

}  // namespace shell
