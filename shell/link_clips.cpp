/*
 * Each clip wires its own click handler in the script of its frame 1, so no screen has to do it.
 * The clips keep their own Links, which the handlers reach through the clip.
 */
#include "shell/link_clips.h"

namespace shell {

using engine::Event;

Symbol70_3918::Symbol70_3918(const engine::ClipInit& init, Links links) : engine::Clip(init), links_(links) {
    // The button is looked up when the frame runs, and nothing is wired if it is absent.
    addFrameScript(1, [this] {
        if (engine::Clip* button = require("escape_btn"))
            button->on(Event::Click, "escapeFun", [this] { links_.decorefun(); });
    });
}

iopfsdf_3920::iopfsdf_3920(const engine::ClipInit& init, Links links) : engine::Clip(init), links_(links) {
    addFrameScript(1, [this] {
        handCursor = true;
        on(Event::Click, "storePageInEnglish", [this] { links_.storePageInEnglish(); });
    });
}

rfgethrytgyh_4970::rfgethrytgyh_4970(const engine::ClipInit& init, Links links)
    : engine::Clip(init), links_(links) {
    addFrameScript(1, [this] {
        stop();
        on(Event::Click, "siblingGame", [this] { links_.siblingGame(); });
    });
}

}  // namespace shell
