/*
 * Opens an item through frame scripts: frame 1 rests until something else moves the clip to frame
 * 2, and frame 4 hands the child inside to the room.
 */
#include "widgets/timed_reveal.h"

namespace widgets {

namespace {
// Used twice, so frame 4 comes 600 ms after frame 2.
constexpr engine::Millis kStep = 300;
}

TimedReveal::TimedReveal(const engine::ClipInit& init, const WidgetContext& context) : Widget(init, context) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        after(kStep, [this] { gotoAndStop(3); });  // playfun8
    });
    addFrameScript(3, [this] {
        stop();
        after(kStep, [this] { gotoAndStop(4); });  // playfun9
    });
    addFrameScript(4, [this] {
        stop();
        engine::Clip* thing = require("sobj14_mc");
        if (!thing) return;
        RoomLink link = room();
        link.wirePickup(*thing);
    });
}

}  // namespace widgets
