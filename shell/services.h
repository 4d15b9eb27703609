// The outside world as the game shell sees it: one small interface per service, the event-thread hook
// the services deliver their results through, the build-time settings, and the bundle the root is given.
// Real implementations live in platform/, recording fakes in shell/fakes/.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plumbrook/level_package.h"

namespace shell {

// The services never see the engine. Whatever they must do "later, on the event thread" goes through
// this hook, which the app wires to the engine's scheduler.
class EventLoop {
  public:
    using TimerToken = std::uint64_t;  // 0 is never a live timer

    virtual ~EventLoop() = default;

    // Runs `task` on the event thread on a later turn, never inline. Safe to call from any thread
    // (the downloader's worker calls it); the app queues under a lock, wakes its loop and runs each
    // task as a 0 ms timer.
    virtual void post(std::function<void()> task) = 0;

    // One-shot timer on game time. Event thread only.
    virtual TimerToken after(std::int64_t ms, std::function<void()> fn) = 0;
    // Unknown or already fired tokens are ignored.
    virtual void cancel(TimerToken token) = 0;
};

// The largest value the progress holds: a level's time in seconds (over three years) or its score
// (at most 5000000) is never more. The store's reader leaves out a larger value, a level's clock stops
// counting there, and the totals page's sums over every level still fit an int.
inline constexpr int kMaxProgressValue = 100'000'000;

// The progress store `Corvane`: whole numbers under names, written to the device only by flush().
class ProgressStore {
  public:
    virtual ~ProgressStore() = default;
    virtual std::optional<int> get(std::string_view key) const = 0;
    virtual void set(std::string_view key, int value) = 0;
    // False when the values could not be stored; the game carries on either way.
    virtual bool flush() = 0;
    // A sentence for the player about trouble with the saved progress, given once; empty when all is
    // well or it was given already.
    virtual std::string takeNotice() { return {}; }
};

class Sound {
  public:
    virtual ~Sound() = default;
    // Starts the background tune `bgSound` from its beginning, looping for good.
    virtual void playTune() = 0;
    // Silences everything that plays at this moment, the tune included.
    virtual void stopAll() = 0;
};

// Why a download failed, in the terms the player is told.
enum class DownloadFailure { None, NotFound, NoConnection, TooLarge, TooSlow, ServerError };

struct DownloadResult {
    bool ok = false;
    std::string error;  // why it failed, for the log; empty when ok
    std::vector<std::uint8_t> bytes;
    DownloadFailure failure = DownloadFailure::None;
};

// HTTP GET of a whole file into memory.
class Downloader {
  public:
    using Id = std::uint64_t;
    using Done = std::function<void(DownloadResult)>;

    virtual ~Downloader() = default;
    // `done` runs once, on the event thread, on a turn after get() returned; never if cancelled first.
    // Call on the event thread.
    virtual Id get(const std::string& url, Done done) = 0;
    // After this returns the download's `done` is never called. Unknown or finished ids are ignored.
    virtual void cancel(Id id) = 0;
};

class Digest {
  public:
    virtual ~Digest() = default;
    // Whether the SHA-256 digest of `bytes` is `expectedHex` (64 hex digits, either case). An empty or
    // malformed expectation never matches.
    virtual bool matchesSha256(std::span<const std::uint8_t> bytes, std::string_view expectedHex) const = 0;
};

// A level package running in the game's process. Destroying it unloads the package, so whatever
// the package created must be gone first.
class LevelModule {
  public:
    virtual ~LevelModule() = default;
    virtual const PlumbrookLevelPackage& package() const = 0;
};

struct LoadResult {
    bool ok = false;
    std::string error;  // empty when ok
    std::unique_ptr<LevelModule> module;
};

class ModuleLoader {
  public:
    virtual ~ModuleLoader() = default;
    // Only bytes whose digest was checked may be handed here. Nothing of the package runs unless ok.
    virtual LoadResult load(std::span<const std::uint8_t> bytes) = 0;
};

class Browser {
  public:
    virtual ~Browser() = default;
    // Hands the link to the device's browser; the outcome is neither awaited nor reported.
    virtual void open(const std::string& url) = 0;
};

class Adverts {
  public:
    virtual ~Adverts() = default;
    // A banner of width x height at the bottom centre of the screen, for the whole run.
    virtual void showBanner(const std::string& unitId, int width, int height) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void requestInterstitial(const std::string& unitId) = 0;
};

struct AccelerometerReading {
    double x = 0, y = 0, z = 0;
};

class Accelerometer {
  public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const AccelerometerReading&)>;

    virtual ~Accelerometer() = default;
    // Readings arrive on the event thread.
    virtual ListenerId listen(Listener listener) = 0;
    // Unknown ids are ignored.
    virtual void unlisten(ListenerId id) = 0;
};

// The application around the game: notices coming in, requests going out.
class Lifecycle {
  public:
    virtual ~Lifecycle() = default;
    // The app coming to the foreground / going to the background. An empty function stops listening.
    virtual void onActivate(std::function<void()> fn) = 0;
    virtual void onDeactivate(std::function<void()> fn) = 0;

    virtual void keepScreenAwake() = 0;
    virtual void alignStageTopLeft() = 0;
    // Stretches the stage to the screen without keeping its aspect ratio.
    virtual void scaleStageExactFit() = 0;
    virtual void enterFullScreen() = 0;  // interactive full screen
    // Ends the app after the current turn.
    virtual void quit() = 0;
};

class Random {
  public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// What the root is injected with. Every service outlives the root.
struct Services {
    ProgressStore& store;
    Sound& sound;
    Downloader& downloader;
    Digest& digest;
    ModuleLoader& loader;
    Browser& browser;
    Adverts& adverts;
    Accelerometer& accelerometer;
    Lifecycle& lifecycle;
    Random& random;
};

// The level strip's tiles: 1 to kFirstDownloadedLevel - 1 are the built-in rooms, one level folder each,
// the rest up to kLastLevel are downloaded packages. The one place that says so: the build reads both
// lines (CMakeLists.txt) and holds the level folders to them.
inline constexpr int kFirstDownloadedLevel = 14;
inline constexpr int kLastLevel = 18;

// Fixed at build time; shell/settings.h gives the configured defaults, tests build their own.
struct Settings {
    std::string bannerID;         // banner advert unit
    std::string fullID;           // interstitial advert unit
    std::string appID;            // advertising application id (configured, never passed on)
    std::string rewardedVideoID;  // configured, never passed on
    std::string gameStorePage;    // the game's store page, query "id=" included
    std::string makerListing;     // the maker's store listing, query "id=" included
    std::string siblingStorePage;
    std::array<std::string, kLastLevel> walkthroughLinks;  // [0] is level 1
    std::string levelServer;       // address the package paths are appended to, without a trailing '/'
    std::string packageExtension;  // with its dot, e.g. ".so"
    // SHA-256 in hex of the packages of levels 14 to 18 ([0] is level 14). A level whose digest is
    // empty can never be loaded.
    std::array<std::string, kLastLevel - kFirstDownloadedLevel + 1> levelDigests;
};

}  // namespace shell
