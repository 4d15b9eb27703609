#include "shell/options_panel.h"

#include "shell/mainclass.h"

namespace shell {

using engine::Event;

void OptionsPanel::slide(double y) {
    if (engine::Clip* panel = root_.require("optionsPanel")) {
        panel->tween(engine::TweenProp::X, kX, kSlideSeconds);
        panel->tween(engine::TweenProp::Y, y, kSlideSeconds);
    }
}

void OptionsPanel::optionsFunc() {
    root_.interAdFun();
    root_.stopPanel().visible = true;
    slide(kOpenY);
    engine::Clip* panel = root_.require("optionsPanel");
    if (!panel) return;
    // Wired at every opening; the same key again adds no second handler.
    auto wire = [panel](const char* name, const char* key, bool hand, auto fn) {
        if (engine::Clip* b = panel->require(name)) {
            b->handCursor = hand;
            b->on(Event::Click, key, fn);
        }
    };
    wire("closeOp", "closeOptionsPanel", true, [this] { closeOptionsPanel(); });
    if (isLevelNumber(root_.lev)) root_.stopClock(root_.lev);
    if (root_.currentLabel() == "addlevel") wire("menuBtn", "menuFunc", true, [this] { menuFunc(); });
    wire("sound", "muteFunc", true, [this] { muteFunc(); });
    wire("walk_mc", "walkFun", false, [this] { walkFun(); });
    wire("levelSelectBtn", "optionsLevSel", true, [this] { optionsLevSel(); });
    if (engine::Clip* sound = panel->require("sound"))
        sound->gotoAndStop(root_.music_.soundButtonMuted() ? 2 : 1);
}

void OptionsPanel::closeOptionsPanel() {
    // A level that has already been scored (the panel was opened during its exit) keeps its clock
    // stopped: restarting it would count the finished level's time on and on.
    root_.stopPanel().visible = false;  // first: the clock does not start under an open panel
    if (root_.levelInPlay()) root_.startClock(root_.lev);
    slide(kClosedY);
}

// The panel's buttons stay pressable while it slides out after a close, which has started the clock
// again: leaving the level through them must stop it.
void OptionsPanel::leaveLevel() {
    if (isLevelNumber(root_.lev)) root_.stopClock(root_.lev);
}

void OptionsPanel::putAway() {
    root_.stopPanel().visible = false;
    slide(kClosedY);
}

void OptionsPanel::putAwayIfOpen() {
    if (root_.stopPanel().visible) putAway();
}

void OptionsPanel::menuFunc() {
    leaveLevel();
    root_.music_.stopAll();
    putAway();
    root_.jumpTo("playPage");
}

void OptionsPanel::optionsLevSel() {
    leaveLevel();
    putAway();
    root_.jumpTo("levelpage");
}

void OptionsPanel::muteFunc() {
    engine::Clip* sound = root_.require("optionsPanel.sound");
    if (!sound) return;
    if (sound->currentFrame() == 1) {
        root_.music_.mute();
        sound->gotoAndStop(2);
    } else {
        root_.music_.unmute();
        sound->gotoAndStop(1);
    }
}

void OptionsPanel::walkFun() { root_.links_.walkthrough(root_.lev); }

}  // namespace shell
