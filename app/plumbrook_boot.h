// How the window program puts the game together: the real services of the desktop, and the game
// itself (the shell's root on the stage) or, for trying the window on other scene data, a named
// symbol as the root.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime.h"
#include "platform/adverts.h"
#include "platform/browser.h"
#include "platform/digest.h"
#include "platform/downloader.h"
#include "platform/file_store.h"
#include "platform/file_system.h"
#include "platform/module_loader.h"
#include "platform/random.h"
#include "shell/services.h"

namespace app {

// The progress store in this user's data folder, opened before anything else: a second game on the
// same folder must end before it opens a window or reads a file.
struct DesktopProgress {
    DesktopProgress();
    DesktopProgress(const DesktopProgress&) = delete;
    DesktopProgress& operator=(const DesktopProgress&) = delete;

    platform::PosixFileSystem fileSystem;
    std::unique_ptr<platform::FileStore> store;
};

// The services that need no window; sound, lifecycle and accelerometer come from the window's side.
struct DesktopServices {
    DesktopServices(shell::EventLoop& loop, shell::ProgressStore& store);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    shell::Services bundle(shell::Sound& sound, shell::Accelerometer& accelerometer,
                           shell::Lifecycle& lifecycle);

    shell::ProgressStore& store;
    platform::CurlDownloader downloader;
    platform::OpenSslDigest digest;
    platform::MemfdModuleLoader loader;
    platform::XdgBrowser browser;
    platform::StandInAdverts adverts;
    platform::SystemRandom random;
};

// Starts the game, or a plain clip of `rootSymbol` when one is given, as the stage's "root". Sets
// `titleScreen` to the label of the root's title screen (empty for a plain root). False when the
// root could not be made.
bool boot(engine::Runtime& runtime, shell::Services& services, const std::string& rootSymbol,
          std::string& titleScreen);

// Takes everything off the stage, so nothing of the game outlives the services it was given.
void takeDown(engine::Runtime& runtime);

}  // namespace app
