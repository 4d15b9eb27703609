#include "shell/exit_dialog.h"

#include "shell/mainclass.h"
#include "shell/music.h"

namespace shell {

using engine::Event;

// A player sees a question over a dimmed game, so nothing under the veil is played until it is
// answered; the level's time still runs meanwhile.
void ExitDialog::veilTakesPresses(engine::Clip& dialog, bool takes) {
    if (engine::Clip* veil = dialog.require("veil")) veil->mouseEnabled = takes;
}

void ExitDialog::listen() {
    root_.onStage(Event::KeyDown, "handleKeys", [this](engine::InputEvent& e) { handleKeys(e); });
}

void ExitDialog::handleKeys(engine::InputEvent& event) {
    if (event.key != engine::Key::Back) return;
    engine::Clip* dialog = root_.require("gamesClose_mc");
    if (!dialog) return;
    // A fade still under way would otherwise hide the dialog the player has just asked for.
    root_.runtime().tweens().cancel(fade_);
    dialog->alpha = 1;
    dialog->visible = true;
    dialog->setPosition(kShownX, kShownY);
    veilTakesPresses(*dialog, true);
    if (engine::Clip* b = dialog->require("yes_btn"))
        b->on(Event::Down, "yesFunclose1", [this] { yesFunclose1(); });
    if (engine::Clip* b = dialog->require("no_btn"))
        b->on(Event::Down, "noFunclose1", [this] { noFunclose1(); });
    event.preventDefault();
}

void ExitDialog::yesFunclose1() {
    music_.stopAll();
    root_.services().lifecycle.quit();
}

void ExitDialog::noFunclose1() {
    engine::Clip* dialog = root_.require("gamesClose_mc");
    if (!dialog) return;
    // Answered: the screen under the fading dialog is played again at once.
    veilTakesPresses(*dialog, false);
    fade_ = dialog->tween(engine::TweenProp::Alpha, 0, kFadeSeconds, [dialog] {
        dialog->visible = false;
        dialog->y = kParkedY;
    });
}

}  // namespace shell
