/*
 * Builds one run of the game for each boot and drives it by virtual time and pointer events.
 * boot() loads the library and makes a Run over it; start() or enterLevel() then puts the root on
 * the stage, and advance() and tapClip() play on from there. The accessors go through run(), which
 * throws while no game is booted. Runtime errors gather in the run's diagnostics and become test
 * failures in endGame() or TearDown().
 */
#include "tests/support/game_fixture.h"

#include <condition_variable>
#include <mutex>

#include "app/engine_event_loop.h"
#include "app/game.h"
#include "engine/names.h"
#include "engine/scene.h"
#include "shell/shell.h"

namespace app::test {

std::string sceneFile(const std::string& name) { return std::string(PLUMBROOK_SCENE_DIR) + "/" + name; }

void loadScenes(engine::SceneLibrary& library, const std::vector<std::string>& files,
                const std::vector<std::string>& texts) {
    engine::LoadResult r = engine::loadSceneFiles(files, library);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::LoadResult t =
            engine::parseSceneFile("text" + std::to_string(i) + ".json", texts[i], library);
        r.errors.insert(r.errors.end(), t.errors.begin(), t.errors.end());
    }
    // The files were checked and laid out on their own; the texts join them only now.
    if (!texts.empty()) {
        library.validate(r.errors);
        library.layout();
    }
    // A load error is a non-fatal failure, so all of them are listed and the caller goes on with
    // whatever was loaded.
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
}

shell::Settings testSettings() {
    shell::Settings s;
    // Levels count from 1 and the links from 0: the link for level 3 sits at index 2.
    for (int n = 1; n <= shell::kLastLevel; ++n)
        s.walkthroughLinks[static_cast<std::size_t>(n - 1)] = "https://video.test/" + std::to_string(n);
    return s;
}

// Everything one run of the game is made of, as the app has it, but with fakes for every service.
struct GameTest::Run {
    Run(const engine::SceneLibrary& library, const shell::Settings& settings, std::uint64_t seed)
        : runtime(library), loop(runtime, [this] { wake(); }), fakes(loop, seed), services(fakes.services()) {
        // The empty sink keeps expected errors out of the test output; failOnRuntimeErrors() and
        // whyNoRoom() read them from the diagnostics instead.
        runtime.diagnostics().setSink([](const std::string&) {});
        registerGame(runtime.symbols(), services, settings);
    }
    // The clips use the services, which go before the runtime: take the clips down first.
    ~Run() { runtime.clearStage(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The loop's callback, which may come from another thread. The flag is set under the mutex so
    // that a waiter cannot miss it between testing the flag and going to sleep.
    void wake() {
        {
            std::lock_guard lock(mutex);
            woken = true;
        }
        posted.notify_all();
    }

    // Declared ahead of the loop, so that these exist before its callback can run and are
    // destroyed after it.
    std::mutex mutex;
    std::condition_variable posted;
    bool woken = false;  // guarded by mutex

    // The order of these four matters: each is built from one declared above it, and they are
    // destroyed in reverse.
    engine::Runtime runtime;
    EngineEventLoop loop;
    shell::fakes::FakeServices fakes;
    shell::Services services;
};

GameTest::GameTest() = default;
// Defined here, where Run is a complete type; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
GameTest::~GameTest() = default;

void GameTest::TearDown() { failOnRuntimeErrors(); }

void GameTest::boot(const std::vector<std::string>& files, const std::vector<std::string>& texts,
                    std::uint64_t seed) {
    endGame();  // the runtime reads the library as long as it lives
    // Starting from an empty library keeps symbols of an earlier boot out of this one.
    library = engine::SceneLibrary{};
    loadScenes(library, files, texts);
    run_ = std::make_unique<Run>(library, settings, seed);
}

void GameTest::endGame() {
    failOnRuntimeErrors();
    // The root is a bare pointer to a clip of this run, so it must not outlive it.
    root = nullptr;
    run_.reset();
}

void GameTest::failOnRuntimeErrors() {
    if (!run_ || expectErrors) return;
    for (const std::string& e : run_->runtime.diagnostics().errors()) ADD_FAILURE() << "runtime error: " << e;
    // Cleared so that a later check of the same run reports only newer errors.
    run_->runtime.diagnostics().clear();
}

GameTest::Run& GameTest::run() const {
    if (!run_) throw std::logic_error("no game was booted");
    return *run_;
}

engine::Runtime& GameTest::runtime() const { return run().runtime; }

shell::fakes::FakeServices& GameTest::fakes() const { return run().fakes; }

shell::EventLoop& GameTest::loop() const { return run().loop; }

// Returns at once if a wake came before the call. Several wakes before one wait count as one,
// since the flag is reset here. What was posted is not run yet: advance() drains it.
bool GameTest::waitForPosted(std::chrono::milliseconds timeout) {
    Run& r = run();
    std::unique_lock lock(r.mutex);
    const bool woken = r.posted.wait_for(lock, timeout, [&] { return r.woken; });
    r.woken = false;
    return woken;
}

void GameTest::start() {
    root = shell::startGame(runtime());
    // A fatal assertion leaves only this function, which is why enterLevel() wraps its call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(root, nullptr);
}

void GameTest::enterLevel(int level) {
    ASSERT_NO_FATAL_FAILURE(start());
    root->lev = level;
    root->jumpTo("addlevel");
    advance(10);  // the level host's delay before it creates the room
    ASSERT_NE(dynamic_cast<room::Room*>(root->bgClip.get()), nullptr)
        << "level " << level << " has no room: " << whyNoRoom(level);
}

// The checks follow the order in which a room comes about: a built-in level, its symbol, its
// class, then the clip itself. Each branch relies on the earlier ones having passed, so keep the
// order.
std::string GameTest::whyNoRoom(int level) {
    std::string why;
    const std::string symbol = engine::composeName("escLevel", level);
    if (level < shell::kFirstLevel || level >= shell::kFirstDownloadedLevel) {
        why = "only levels " + std::to_string(shell::kFirstLevel) + " to " +
              std::to_string(shell::kFirstDownloadedLevel - 1) +
              " are built in (kFirstDownloadedLevel in shell/services.h); the level host downloads the rest";
    } else if (!runtime().library().find(symbol)) {
        why = "the scene data holds no symbol " + symbol;
    } else if (!runtime().symbols().contains(symbol)) {
        why = "no class is registered for " + symbol + ", so the level host made a plain clip";
    } else if (root && root->bgClip && root->bgClip->symbol().name == symbol) {
        why = "the class registered for " + symbol + " is no room::Room";
    } else {
        why = "the level host has not made it (the root is on screen '" +
              (root ? root->currentLabel() : std::string("none")) + "')";
    }
    for (const std::string& e : runtime().diagnostics().errors()) why += "\n  the game reported: " + e;
    return why;
}

void GameTest::advance(engine::Millis ms) {
    // Work already queued, such as an answer from another thread, runs before the clock moves.
    run().loop.drain();
    runtime().advance(ms);
}

engine::Point GameTest::centreOf(const engine::Clip& c) const {
    return c.width() > 0 ? c.localToGlobal(c.ownRect().centre()) : c.stageBounds().centre();
}

bool GameTest::reaches(const engine::Clip& c) const {
    // The hit may be a clip deep inside `c`, so its parents are walked up to the root; a miss
    // gives null and false.
    for (const engine::Clip* hit = runtime().hitTest(centreOf(c)); hit; hit = hit->parent())
        if (hit == &c) return true;
    return false;
}

bool GameTest::tapClip(engine::Clip& c) {
    const engine::Point p = centreOf(c);
    // Asked before the press, because a handler may move, hide or remove the clip. The press is
    // sent even if the answer is false, and goes to whatever lies on top.
    const bool within = reaches(c);
    runtime().pointerMove(p);
    runtime().pointerDown(p);
    runtime().pointerUp(p);
    return within;
}

}  // namespace app::test
