/*
 * Runs the game on fake services, one Run at a time, and answers a player's questions about it. A
 * Run wires runtime, services and store together and registers the game; start() then puts the
 * root on the stage, and the queries go through that root to the current room. restart() replaces
 * the Run whole, while the settings, options and the file system in memory stay with the
 * HeadlessGame.
 */
#include "app/headless_game.h"

#include "app/game.h"
#include "room/room.h"
#include "shell/shell.h"

namespace app {

namespace {

// Gives every level the digest of the one package, so the same bytes match whichever level they
// are served for. Without a package the settings stay as given.
shell::Settings withPackageDigests(shell::Settings settings, const std::vector<std::uint8_t>& package) {
    if (!package.empty())
        for (std::string& digest : settings.levelDigests)
            digest = shell::fakes::FakeDigest::digestOf(package);
    return settings;
}

}  // namespace

// Members are built in the order the struct declares them, and the later ones use the earlier: the
// loop needs the runtime, the fakes need the loop, and the services refer to store, fakes and
// loader. The callbacks hold `this`, so a Run must stay where it was built.
HeadlessGame::Run::Run(const engine::SceneLibrary& library, std::uint64_t seed,
                       const shell::Settings& settings, MemoryFileSystem& files, bool realLoader,
                       bool checkInvariants)
    : runtime(library),
      loop(runtime),
      fakes(loop, seed),
      store(files, [this](const std::string& message) { runtime.diagnostics().trace(message); }),
      services{store,
               fakes.sound,
               fakes.downloader,
               fakes.digest,
               realLoader ? static_cast<shell::ModuleLoader&>(loader) : fakes.loader,
               fakes.browser,
               fakes.adverts,
               fakes.accelerometer,
               fakes.lifecycle,
               fakes.random},
      invariants(runtime) {
    registerGame(runtime.symbols(), services, settings);
    if (!checkInvariants) return;
    runtime.setAfterTurn([this] { invariants.afterTurn(); });
    store.onSaved([this](const shell::ProgressStore& written, const shell::ProgressStore& readBack) {
        invariants.afterSave(written, readBack);
    });
}

// The clips use the services, which go before the runtime: take the clips down first.
HeadlessGame::Run::~Run() {
    // The hook calls into the invariants, so it is removed before the stage is taken down.
    runtime.setAfterTurn({});
    runtime.clearStage();
}

// settings_ is declared before options_, so the package is read for its digests before the options
// are moved away. run_ must stay last, as it is built from the other members.
HeadlessGame::HeadlessGame(const engine::SceneLibrary& library, std::uint64_t seed, shell::Settings settings,
                           Options options)
    : library_(library),
      seed_(seed),
      settings_(withPackageDigests(std::move(settings), options.package)),
      options_(std::move(options)),
      run_(std::make_unique<Run>(library_, seed_, settings_, files_, !options_.package.empty(),
                                 options_.checkInvariants)) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::start() {
    shell::Mainclass* r = shell::startGame(run_->runtime);
    if (!r || options_.package.empty()) return;
    // The addresses come from the root, so serving has to wait until the game has started. The
    // downloader belongs to the Run, so each restart serves the package anew.
    for (int n = shell::kFirstDownloadedLevel; n <= shell::kLastLevel; ++n)
        run_->fakes.downloader.serve(r->levelUrl(n), options_.package);
}

engine::Runtime* HeadlessGame::restart() {
    // The old run is taken down before the new one is built; assigning directly would have both
    // alive over the same files. Pointers and references into the old run end here, and the new
    // one begins with the same seed.
    run_.reset();
    run_ = std::make_unique<Run>(library_, seed_, settings_, files_, !options_.package.empty(),
                                 options_.checkInvariants);
    start();
    return &run_->runtime;
}

shell::Mainclass* HeadlessGame::root() const { return shell::rootOf(run_->runtime); }

std::string HeadlessGame::screen() const {
    shell::Mainclass* r = root();
    return r ? r->currentLabel() : std::string();
}

engine::Clip* HeadlessGame::room() const {
    shell::Mainclass* r = root();
    // A background clip that is still held but off the stage counts as no room.
    if (!r || !r->bgClip || !r->bgClip->onStage()) return nullptr;
    return r->bgClip.get();
}

std::optional<long> HeadlessGame::flag(const std::string& name, std::string& why) const {
    auto* r = dynamic_cast<room::Room*>(room());
    if (!r) {
        why = "no room is running";
        return std::nullopt;
    }
    std::optional<int> v = r->lookup(name);
    if (!v) why = "the room has no flag or field of that name";
    return v;
}

void HeadlessGame::sensor() { run_->fakes.accelerometer.fire(); }

bool HeadlessGame::onWall() const {
    auto* r = dynamic_cast<room::Room*>(room());
    if (!r) return false;
    // A view the room does not declare counts as off the wall.
    for (const room::View& v : r->setup().views)
        if (v.label == r->currentView()) return v.kind == room::ViewKind::Main;
    return false;
}

engine::Clip* HeadlessGame::backButton() const {
    auto* r = dynamic_cast<room::Room*>(room());
    return r ? r->find(r->generation().backButton) : nullptr;
}

// The level's score on the level-complete page and the totals of the totals page.
bool HeadlessGame::dependsOnPlayTime(const player::Command& c) const {
    if (c.op != player::Op::Expect || c.name != "text" || c.args.empty()) return false;
    const std::string& clip = c.args.front();
    return clip == "levelscore_txt" || clip == "totaltime_mc" || clip == "totalscore_mc";
}

bool HeadlessGame::quitRequested() const { return run_->fakes.lifecycle.quitRequested(); }

}  // namespace app
