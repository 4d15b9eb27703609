/*
 * Runs the demo room from frame scripts: the constructor ties one to each view's label, and each
 * script wires the clips of its view, including the one that leads to the other view.
 */
#include "tests/demo/demo_room.h"

namespace demo {

using engine::Event;

DemoRoot::DemoRoot(const engine::ClipInit& init) : Clip(init) {
    addFrameScript("wall", [this] { wall(); });
    addFrameScript("closeup", [this] { closeup(); });
}

void DemoRoot::wall() {
    stop();
    // The fixed key keeps a return to this view from adding a second handler.
    require("door_hs")->on(Event::Down, "open", [this] { gotoAndStop("closeup"); });
}

void DemoRoot::closeup() {
    require("back_btn")->on(Event::Click, "back", [this] { gotoAndStop("wall"); });
    Clip* lamp = require("lamp");
    lamp->on(Event::Down, "light", [lamp] { lamp->after(500, [lamp] { lamp->gotoAndStop("lit"); }); });
    Clip* panel = require("panel");
    panel->tween(engine::TweenProp::Y, 20, 0.5, [panel] { panel->setText("arrived"); });
}

}  // namespace demo
