/*
 * Runs the counting locks: the base class reads every dial through dialFor, so a subclass can swap
 * the clips without touching the walk, while the frame scripts of the opened box choose its
 * picture from a flag of the room.
 */
#include "widgets/counting_dial_lock.h"

#include <cstddef>

#include "engine/names.h"
#include "room/dial.h"

namespace widgets {

CountingDialLock::CountingDialLock(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    wireAtRowMoment([this](int k) { tap(k); });
}

void CountingDialLock::tap(int k) {
    engine::Clip* dial = dialFor(k);
    if (!dial) return;
    room::turnDial(*dial, row().positions);
    const int dials = static_cast<int>(row().targets.size());
    // A mismatch clears the run but the walk goes on, so right dials at the end carry over to the
    // next tap. With three dials, 2 and 3 right leave 2; turning dial 1 right then makes 3 at i =
    // 1 and opens the lock.
    for (int i = 1; i <= dials; ++i) {
        engine::Clip* d = dialFor(i);
        bool match = d && d->currentFrame() == row().targets[static_cast<std::size_t>(i - 1)] &&
                     gatesHold(When::EachDial);
        if (!match) {
            counter_ = 0;
            continue;
        }
        ++counter_;
        if (counter_ == dials && gatesHold(When::Solve)) {
            solve();
            return;
        }
    }
}

engine::Clip* IndicatorLock::dialFor(int k) const { return require(engine::composeName("puzz.z", k)); }

OpenedBoxLock::OpenedBoxLock(const engine::ClipInit& init, const WidgetContext& context)
    : CountingDialLock(init, context) {
    addFrameScript(1, [this] {
        stop();
        if (room().flag("ph25")) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        engine::Clip* thing = require("object12");
        if (!thing) return;
        RoomLink link = room();
        thing->visible = true;
        link.wirePickup(*thing);
    });
}

}  // namespace widgets
