// The arrival script of each screen of the root's timeline, and the level start of the level host.
#include "engine/names.h"
#include "engine/runtime.h"
#include "shell/level_container.h"
#include "shell/mainclass.h"

namespace shell {

using engine::Event;

namespace {

constexpr engine::Millis kLevelStartDelayMs = 10;

template <class F>
void wire(engine::Clip& on, const char* name, Event event, const char* key, F fn) {
    if (engine::Clip* c = on.require(name)) c->on(event, key, std::move(fn));
}

}  // namespace

void Mainclass::wireScreens() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript("playPage", [this] { arriveTitle(); });
    addFrameScript("levelpage", [this] { arriveLevelSelect(); });
    addFrameScript("addlevel", [this] { arriveLevelHost(); });
    addFrameScript("escapepage", [this] { arriveLevelComplete(); });
    addFrameScript("scorepage", [this] { arriveTotals(); });
    // "compage" shows its art only; the back key's exit dialog ends the game from there.
}

void Mainclass::arriveTitle() {
    stop();
    wire(*this, "play_btn", Event::Down, "playFunc", [this] { jumpTo("levelpage"); });
    stopPanel().visible = false;
    music_.restartTune();
    music_.listenToLifecycle();
    wire(*this, "Rate_mc", Event::Click, "ratefun2", [this] { links_.rateFun(); });
}

void Mainclass::arriveLevelSelect() {
    stopPanel().visible = false;
    stop();
    wire(*this, "more_btn", Event::Click, "decorefun", [this] { links_.decorefun(); });
    strip_.arrive();
}

void Mainclass::arriveLevelHost() {
    stop();
    levelStage_ = LevelStage::Waiting;
    // Owned by the container, so leaving the level host within the delay starts nothing.
    if (engine::Clip* container = require("cont_mc"))
        container->after(kLevelStartDelayMs, [this] { startFunc(); });
    if (engine::Clip* loader = require("loader_mc")) loader->visible = true;
    if (engine::Clip* button = require("options")) {
        button->handCursor = true;
        button->on(Event::Click, "optionsFunc", [this] { optionsPanel_.optionsFunc(); });
    }
}

void Mainclass::startFunc() {
    auto* container = dynamic_cast<LevelContainer*>(child("cont_mc"));
    if (!container) {
        runtime().diagnostics().error("root: the level host's cont_mc is not a LevelContainer");
        return;
    }
    if (lev >= kFirstLevel && lev < kFirstDownloadedLevel) {
        if (engine::Clip* loader = require("loader_mc")) loader->visible = false;
        // Named after its class, so scripts and messages can say which room they mean.
        const std::string room = engine::composeName("escLevel", lev);
        bgClip = runtime().create(room, room);
        levelShown();
        container->addChild(bgClip);
    } else if (lev >= kFirstDownloadedLevel && lev <= kLastLevel) {
        container->startDownloaded(*this, lev);
    } else {
        runtime().diagnostics().error("startFunc: no level " + std::to_string(lev));
    }
}

void Mainclass::arriveLevelComplete() {
    stop();
    optionsPanel_.putAwayIfOpen();
    wire(*this, "nextbtnn", Event::Down, "nextFunc", [this] { jumpTo("levelpage"); });
    if (engine::Clip* text = require("levelscore_txt"))
        text->setText(std::to_string(isLevelNumber(lev) ? gameScore(lev) : 0));
    wire(*this, "Rate_mc", Event::Click, "ratefun2", [this] { links_.rateFun(); });
    wire(*this, "more_btn", Event::Click, "decorefun", [this] { links_.decorefun(); });
}

void Mainclass::arriveTotals() {
    stop();
    optionsPanel_.putAwayIfOpen();
    if (engine::Clip* text = require("totaltime_mc")) text->setText(totalTimeText(clocks_.overallTime()));
    if (engine::Clip* text = require("totalscore_mc")) text->setText(std::to_string(clocks_.overallScore()));
    wire(*this, "nextbtnn1", Event::Down, "nextFunc1", [this] { jumpTo("compage"); });
    // From here on the background and foreground no longer stop and start the music.
    music_.stopListening();
    links_.rateFun();
    wire(*this, "Rate_mc", Event::Click, "ratefun2", [this] { links_.rateFun(); });
    wire(*this, "more_btn", Event::Click, "decorefun", [this] { links_.decorefun(); });
}

}  // namespace shell
