/*
 * Takes one level from its link to a running package: begin() starts the download, downloaded()
 * checks and loads the bytes, and present() puts the display on stage and starts the package. A
 * failure on the way goes through fail(), which offers the retry button, and its press runs
 * begin() again. downloading_ and started_ record how far the start has come; retry() and the
 * destructor decide by them.
 */
#include "shell/downloaded_level.h"

#include "shell/mainclass.h"

namespace shell {

DownloadedLevel::DownloadedLevel(Mainclass& root, engine::Clip& container, int level)
    : root_(root), container_(container), level_(level), host_(root, level) {}

// The members are destroyed after this body, so stop() still finds the module loaded. It runs only
// for a package that was started.
DownloadedLevel::~DownloadedLevel() {
    abandon();
    if (started_) module_->package().stop(state_);
}

namespace {

constexpr const char* kDamaged = "The downloaded level is damaged, so it was not started.";

std::string playerMessage(DownloadFailure failure) {
    switch (failure) {
        case DownloadFailure::NotFound:
            return "This level is not on the level server yet.";
        case DownloadFailure::TooLarge:
            return "The level is larger than a level can be, so it was not downloaded.";
        case DownloadFailure::TooSlow:
            return "The level server is answering too slowly.";
        case DownloadFailure::NoConnection:
        case DownloadFailure::None:
            return "There is no connection to the level server.";
        case DownloadFailure::ServerError:
            break;
    }
    return "The level server could not send this level.";
}

}  // namespace

void DownloadedLevel::begin() {
    showProblem("");
    if (engine::Clip* loader = root_.find("loader_mc")) loader->visible = true;
    // Set before get(): if the answer came inside that call, setting the flag afterwards would
    // undo downloaded()'s reset and leave it stuck on.
    downloading_ = true;
    download_ = root_.services().downloader.get(
        root_.levelUrl(level_), [this](DownloadResult result) { downloaded(std::move(result)); });
}

void DownloadedLevel::retry() {
    if (downloading_ || started_) return;
    begin();
}

// An empty text hides both the message and the retry button, which is how begin() clears the last
// failure.
void DownloadedLevel::showProblem(const std::string& text) {
    if (engine::Clip* message = root_.find("download_msg")) {
        message->setText(text);
        message->visible = !text.empty();
    }
    if (engine::Clip* again = root_.find("retry_btn")) {
        again->visible = !text.empty();
        again->handCursor = true;
        again->on(engine::Event::Click, "retryfun", [this] { retry(); });
    }
}

// Does nothing once the answer is in or the download is cancelled, so the destructor can call it
// at any stage.
void DownloadedLevel::abandon() {
    if (!downloading_) return;
    downloading_ = false;
    root_.services().downloader.cancel(download_);
}

// downloaded() has cleared downloading_ before it can get here and started_ is still false, so
// retry() accepts the next press.
void DownloadedLevel::fail(const std::string& tellPlayer, const std::string& details) {
    root_.runtime().diagnostics().notice("plumbrook: level " + std::to_string(level_) + ": " + details);
    if (engine::Clip* loader = root_.find("loader_mc")) loader->visible = false;
    showProblem(tellPlayer);
}

void DownloadedLevel::downloaded(DownloadResult result) {
    downloading_ = false;
    if (!container_.onStage()) return;  // left meanwhile; the download should have been cancelled
    if (!result.ok) return fail(playerMessage(result.failure), "download failed: " + result.error);
    // Nothing of the bytes is looked at, let alone run, before they match the digest built in.
    const std::string& digest =
        root_.settings().levelDigests[static_cast<std::size_t>(level_ - kFirstDownloadedLevel)];
    if (!root_.services().digest.matchesSha256(result.bytes, digest))
        return fail(kDamaged, "the package does not match its digest; dropped");
    LoadResult loaded = root_.services().loader.load(result.bytes);
    if (!loaded.ok || !loaded.module)
        return fail(kDamaged, "the package could not be loaded: " + loaded.error);
    // usable() has already reported the reason; the rejected module goes away with `loaded`.
    if (!usable(loaded.module->package())) return;
    present(std::move(loaded.module));
}

bool DownloadedLevel::usable(const PlumbrookLevelPackage& package) {
    // The version comes first, because the fields tested below mean what this code expects only
    // when both sides agree on the table's layout.
    if (package.abi_version != PLUMBROOK_LEVEL_PACKAGE_ABI) {
        fail("This level is made for another version of the game.",
             "the package is built for another game version");
        return false;
    }
    if (!package.start || !package.stop || !package.scene_json || !package.display_symbol) {
        fail(kDamaged, "the package lacks its start, stop, scene or display");
        return false;
    }
    return true;
}

void DownloadedLevel::present(std::unique_ptr<LevelModule> module) {
    // Stays valid after the move into module_, which changes the owner but not the module's
    // address.
    const PlumbrookLevelPackage& package = module->package();
    // Named by its display, not its level number: the same package may be served for several levels
    // and is then added once.
    const std::string file = std::string("package ") + package.display_symbol;
    engine::LoadResult scene = root_.runtime().addScene(file, package.scene_json);
    if (!scene.ok()) return fail(kDamaged, "the package's scene is refused: " + scene.errors.front());
    if (!root_.runtime().findSymbol(package.display_symbol))
        return fail(kDamaged, std::string("the package's scene has no display symbol '") +
                                  package.display_symbol + "'");
    // Kept only after the scene and symbol checks; an earlier return destroys the module and
    // leaves module_ empty.
    module_ = std::move(module);
    if (engine::Clip* loader = root_.find("loader_mc")) loader->visible = false;
    display_ = root_.runtime().create(package.display_symbol, "ldr");
    host_.setDisplay(display_);
    container_.addChild(display_);
    root_.levelShown();
    root_.startClock(level_);
    started_ = true;
    // Comes last so that the package's code finds its display in the container and the clock
    // started. The returned state goes back to stop() in the destructor.
    root_.inOneSave([&] { state_ = package.start(host_.table()); });
}

}  // namespace shell
