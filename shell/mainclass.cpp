#include "shell/mainclass.h"

#include "engine/names.h"
#include "engine/runtime.h"
#include "shell/level_container.h"
#include "shell/progress.h"

namespace shell {

using engine::Event;

namespace {

constexpr engine::Millis kClockTickMs = 1000;
constexpr engine::Millis kNoticeMs = 8000;
constexpr double kFieldOfView = 100.925968;
constexpr engine::Point kProjectionCentre{275, 200};

}  // namespace

Mainclass::Mainclass(const engine::ClipInit& init, Services& services, const Settings& settings)
    : engine::Clip(init),
      services_(services),
      settings_(std::make_shared<const Settings>(settings)),
      music_(services.sound, services.lifecycle),
      advertising_(services.adverts, *settings_),
      links_(services.browser, settings_),
      optionsPanel_(*this),
      exitDialog_(*this, music_),
      strip_(*this) {
    emptySymbol_.name = "";
    bgClip = std::make_shared<engine::Clip>(engine::ClipInit{runtime(), emptySymbol_, ""});
    missing_ = std::make_shared<engine::Clip>(engine::ClipInit{runtime(), emptySymbol_, "missing"});

    advertising_.showBanner();
    // The display is set up once the root is on the stage (addedToStage).
    exitDialog_.listen();
    for (int n = kFirstDownloadedLevel; n <= kLastLevel; ++n)
        URLArray[static_cast<std::size_t>(n)] = settings_->levelServer + "/games/tarnwell/level" +
                                                std::to_string(n) + settings_->packageExtension;
    stopPanel().visible = false;
    readProgress(services_.store, selectCnt, clocks_);
    wireScreens();
}

Mainclass::~Mainclass() = default;

void Mainclass::addedToStage() {
    if (displaySetUp_) return;
    displaySetUp_ = true;
    services_.lifecycle.keepScreenAwake();
    services_.lifecycle.alignStageTopLeft();
    services_.lifecycle.scaleStageExactFit();
    services_.lifecycle.enterFullScreen();
    tellStoreNotice();
    runtime().perspective = engine::Perspective{kFieldOfView, kProjectionCentre};
}

// --- members the rooms use ------------------------------------------------------------------------

void Mainclass::incFunc() {
    inOneSave([this] {
        saveProgress(services_.store, lev, selectCnt, clocks_, Flush::Later);
        unflushedSave_ = true;
    });
}

void Mainclass::inOneSave(const std::function<void()>& steps) {
    ++savesHeld_;
    steps();
    if (--savesHeld_ > 0 || !unflushedSave_) return;
    unflushedSave_ = false;
    services_.store.flush();
    tellStoreNotice();
}

// Trouble with the saved progress goes to stderr too, which a player who starts the game from a
// desktop menu never sees: it is said on screen as well, for a while, over whatever is shown.
void Mainclass::tellStoreNotice() {
    const std::string notice = services_.store.takeNotice();
    engine::Clip* text = child("notice_txt");
    if (notice.empty() || !text) return;
    text->setText(notice);
    text->visible = true;
    after(kNoticeMs, [this] {
        if (engine::Clip* shown = child("notice_txt")) shown->visible = false;
    });
}

void Mainclass::completeLevel(int level) {
    inOneSave([&] {
        incFunc();
        scoreFunc(level);
    });
}

void Mainclass::scoreFunc(int level) {
    if (!isLevelNumber(level)) {
        runtime().diagnostics().error("scoreFunc: no level " + std::to_string(level));
        return;
    }
    if (level >= kFirstDownloadedLevel && level < kLastLevel)
        saveProgress(services_.store, lev, selectCnt, clocks_, Flush::Later);
    stopClock(level);
    clocks_.score(level);
    if (level == lev) levelStage_ = LevelStage::Scored;
    // The level's end is one save: the next tile, the level's time and its score together, so a game
    // killed at any moment keeps all of them or none (and the score is not left in memory only).
    incFunc();
}

void Mainclass::timerFunc(int level) {
    if (isLevelNumber(level)) clocks_.tick(level);
}

engine::TimerId& Mainclass::tId(int level) {
    if (isLevelNumber(level)) return clocks_.tId(level);
    runtime().diagnostics().error("tId: no level " + std::to_string(level));
    noClock_ = 0;
    return noClock_;
}

void Mainclass::startClock(int level) {
    if (!isLevelNumber(level)) {
        runtime().diagnostics().error("startClock: no level " + std::to_string(level));
        return;
    }
    stopClock(level);
    // A room (or a package) can start within its start delay after the options panel opened: the
    // panel's closing starts the clock, and leaving through it must not leave the clock running.
    if (stopPanel().visible) return;
    tId(level) = every(kClockTickMs, [this, level] { timerFunc(level); });
}

void Mainclass::stopClock(int level) {
    if (!isLevelNumber(level)) return;
    engine::TimerId& id = clocks_.tId(level);
    if (id != 0) runtime().clearTimer(id);
    id = 0;
}

void Mainclass::interAdFun() { advertising_.interAdFun(); }

void Mainclass::jumpTo(const std::string& label) { gotoAndStop(label); }

engine::Clip& Mainclass::screenChild(const char* name) {
    if (engine::Clip* c = child(name)) return *c;
    runtime().diagnostics().error(std::string("root: no '") + name + "' on screen " + currentLabel());
    return *missing_;
}

engine::Clip& Mainclass::ophide() { return screenChild("ophide"); }
engine::Clip& Mainclass::options() { return screenChild("options"); }
engine::Clip& Mainclass::stopPanel() { return screenChild("stopPanel"); }

void Mainclass::addToRoot(std::shared_ptr<engine::Clip> child) { addChild(std::move(child)); }

const std::string& Mainclass::levelUrl(int level) const {
    return URLArray[static_cast<std::size_t>(level >= 0 && level <= kLastLevel ? level : 0)];
}

void Mainclass::levelShown() { levelStage_ = LevelStage::Shown; }

bool Mainclass::levelInPlay() const {
    return currentLabel() == "addlevel" && levelStage_ == LevelStage::Shown;
}

}  // namespace shell
