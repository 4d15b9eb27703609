// plumbrook: the game in a desktop window.
//   plumbrook [--windowed] [--scenes DIR] [--root SYMBOL] [--screenshot FILE]
// --windowed keeps it in a window of the stage's size; --scenes reads the scene data from DIR instead of
// the game's own; --root shows SYMBOL as a plain root instead of starting the game; --screenshot saves
// the title screen (the first frame with --root) as a PNG and ends.
#include <malloc.h>

#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine_event_loop.h"
#include "app/game.h"
#include "app/level_scenes.h"
#include "app/plumbrook_boot.h"
#include "app/scene_folder.h"
#include "engine/runtime.h"
#include "platform/accelerometer.h"
#include "platform/report.h"
#include "platform/sdl/accelerometer.h"
#include "platform/sdl/advert_overlay.h"
#include "platform/sdl/font.h"
#include "platform/sdl/lifecycle.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window.h"

namespace {

struct Options {
    bool windowed = false;
    std::string scenes;  // empty: looked for where the game keeps it
    std::string root;
    std::optional<std::string> screenshot;
};

constexpr const char* kUsage =
    "usage: plumbrook [--windowed] [--scenes DIR] [--root SYMBOL] [--screenshot FILE]\n";

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--windowed") {
            o.windowed = true;
        } else if (arg == "--scenes" && hasValue) {
            o.scenes = argv[++i];
        } else if (arg == "--root" && hasValue) {
            o.root = argv[++i];
        } else if (arg == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

int fail(const std::string& message) {
    std::cerr << "plumbrook: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    namespace sdl = platform::sdl;
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    if (options.scenes.empty()) {
        const app::SceneFolder folder = app::findSceneFolder();
        if (folder.path.empty()) return fail(app::noSceneDataMessage(folder));
        options.scenes = folder.path;
    }
    // A second game on the same folder would save over the first one's progress.
    app::DesktopProgress progress;
    if (progress.store->heldElsewhere()) {
        fail("the game is already running (its progress is in " + progress.store->path() + ")");
        sdl::showMessage("The game is already running.");
        return 1;
    }

    // The loading screen needs only the shell's scene data: the rest is read once it shows, and a level's
    // file only checked then, and read at the level's first entry.
    engine::SceneLibrary library;
    std::vector<std::string> sceneErrors;
    const std::vector<std::string> files = engine::sceneFilesIn(options.scenes, sceneErrors);
    const app::SceneFiles scenes = app::splitSceneFiles(files, options.root.empty());
    const std::string unusable = "the scene data in " + options.scenes + " cannot be used";
    auto readScenes = [&](const std::vector<std::string>& part) {
        const bool loaded = sceneErrors.empty() && app::loadSceneFiles(part, library, sceneErrors);
        for (const auto& e : sceneErrors) std::cerr << e << '\n';
        if (!loaded) fail(unusable);
        return loaded;
    };
    std::optional<app::LevelScenes> levels;  // outlives the runtime, which reads from it
    auto checkLevels = [&] {
        levels.emplace(scenes.levels, library, sceneErrors);
        for (const auto& e : sceneErrors) std::cerr << e << '\n';
        if (!sceneErrors.empty()) fail(unusable);
        return sceneErrors.empty();
    };
    if (!readScenes(scenes.first)) return 1;

    sdl::SdlSession session;
    if (!session.ok()) return fail(session.error());
    std::string error;
    const std::string fontPath = sdl::findDejaVuSans(error);
    if (fontPath.empty()) return fail(error);
    const engine::StageSettings& stage = library.stage();
    std::unique_ptr<sdl::Window> window =
        sdl::Window::open(static_cast<int>(std::lround(stage.width)),
                          static_cast<int>(std::lround(stage.height)), options.windowed, error);
    if (!window) return fail(error);

    // The runtime outlives everything the game is given; the game leaves the stage before they go.
    engine::Runtime runtime(library);
    // Tasks posted from other threads wake the loop with an event of the game's own.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    app::EngineEventLoop events(runtime, [wakeEvent] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        SDL_PushEvent(&wake);
    });
    sdl::MixerSound sound(platform::reportToStderr);
    sdl::WindowLifecycle lifecycle(*window);
    std::unique_ptr<sdl::SensorAccelerometer> sensor = sdl::SensorAccelerometer::find();
    platform::RestingAccelerometer resting(events);
    shell::Accelerometer& accelerometer = sensor ? static_cast<shell::Accelerometer&>(*sensor) : resting;
    app::DesktopServices desktop(events, *progress.store);
    shell::Services services = desktop.bundle(sound, accelerometer, lifecycle);

    std::string titleScreen;
    if (!app::boot(runtime, services, options.root, titleScreen)) return fail("the game could not start");

    sdl::TextCache text(window->renderer(), fontPath);
    sdl::AdvertOverlay adverts(desktop.adverts);
    std::optional<sdl::Screenshot> screenshot;
    if (options.screenshot) screenshot = sdl::Screenshot{*options.screenshot, titleScreen};
    sdl::MainLoop loop(
        {runtime, *window, text, lifecycle, sound, [&events] { events.drain(); }, adverts, sensor.get(),
         [&] {
             if (!scenes.rest.empty() && !readScenes(scenes.rest)) return false;
             if (!scenes.levels.empty()) {
                 if (!checkLevels()) return false;
                 runtime.setSceneSource(&*levels);
             }
             // The check's parsing is the start's largest scratch: given back before the sound
             // holds its tune, the tune fits in the pages the check used.
             malloc_trim(0);
             sound.open();
             return true;
         }},
        std::move(screenshot));
    const int status = loop.run();
    app::takeDown(runtime);
    return status;
}
