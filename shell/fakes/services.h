// One recording fake of every service, bundled for a test or the headless player.
#pragma once

#include "shell/fakes/accelerometer.h"
#include "shell/fakes/adverts.h"
#include "shell/fakes/browser.h"
#include "shell/fakes/digest.h"
#include "shell/fakes/downloader.h"
#include "shell/fakes/lifecycle.h"
#include "shell/fakes/module_loader.h"
#include "shell/fakes/progress_store.h"
#include "shell/fakes/random.h"
#include "shell/fakes/sound.h"

namespace shell::fakes {

struct FakeServices {
    // The downloader answers through `loop`, which must outlive this bundle's downloads.
    explicit FakeServices(EventLoop& loop, std::uint64_t seed = 1) : downloader(loop), random(seed) {}
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Services services();

    MemoryStore store;
    RecordingSound sound;
    MapDownloader downloader;
    FakeDigest digest;
    RecordingLoader loader;
    RecordingBrowser browser;
    RecordingAdverts adverts;
    ManualAccelerometer accelerometer;
    RecordingLifecycle lifecycle;
    SeededRandom random;
};

}  // namespace shell::fakes
