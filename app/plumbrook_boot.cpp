/*
 * Makes the desktop's services and puts a root clip on the stage, either the game's own or a plain
 * one made from a symbol. The progress store is opened separately and passed in, so it must
 * outlive the services that refer to it. takeDown empties the stage again.
 */
#include "app/plumbrook_boot.h"

#include "app/game.h"
#include "platform/corvane.h"
#include "platform/report.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace app {

// Members are initialised in the order they are declared, so fileSystem is ready when the store is
// opened on it.
DesktopProgress::DesktopProgress() : store(platform::openCorvane(fileSystem, platform::reportToStderr)) {}

DesktopServices::DesktopServices(shell::EventLoop& loop, shell::ProgressStore& store)
    : store(store),
      downloader(loop),
      browser(platform::reportToStderr),
      adverts(loop, platform::reportToStderr) {}

shell::Services DesktopServices::bundle(shell::Sound& sound, shell::Accelerometer& accelerometer,
                                        shell::Lifecycle& lifecycle) {
    return shell::Services{store,   sound,   downloader,    digest,    loader,
                           browser, adverts, accelerometer, lifecycle, random};
}

bool boot(engine::Runtime& runtime, shell::Services& services, const std::string& rootSymbol,
          std::string& titleScreen) {
    if (!rootSymbol.empty()) {
        // Looked up before the stage is touched: an unknown symbol leaves both the stage and
        // `titleScreen` as they were.
        if (!runtime.library().find(rootSymbol)) {
            runtime.diagnostics().error("no symbol '" + rootSymbol + "' in the scene data");
            return false;
        }
        runtime.turn([&] { runtime.stage().addChild(runtime.create(rootSymbol, "root")); });
        titleScreen.clear();
        return true;
    }
    registerGame(runtime.symbols(), services, shell::defaultSettings());
    titleScreen = "playPage";
    return shell::startGame(runtime) != nullptr;
}

void takeDown(engine::Runtime& runtime) {
    runtime.turn([&] {
        engine::Clip& stage = runtime.stage();
        while (!stage.children().empty()) stage.removeChild(*stage.children().back());
    });
}

}  // namespace app
