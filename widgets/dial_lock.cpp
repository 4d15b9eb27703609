/*
 * Turns the tapped dial, then checks the row through accepts and solves the lock if it fits and
 * the gate holds; the subclasses replace only accepts.
 */
#include "widgets/dial_lock.h"

#include <cstddef>

#include "room/dial.h"

namespace widgets {

DialLock::DialLock(const engine::ClipInit& init, const WidgetContext& context) : Widget(init, context) {
    wireAtRowMoment([this](int k) { press(k); });
}

bool DialLock::accepts(int dial, int frame) const {
    return frame == row().targets[static_cast<std::size_t>(dial - 1)];
}

void DialLock::press(int k) {
    engine::Clip* dial = control(k);
    if (!dial) return;
    room::turnDial(*dial, row().positions);
    const bool fit = room::allDialsFit(row().controls.count, [this](int i) {
        engine::Clip* d = control(i);
        // A missing dial counts as a misfit, so the lock stays shut.
        return d && accepts(i, d->currentFrame());
    });
    if (fit && gatesHold(When::Test)) solve();
}

bool EitherFaceLock::accepts(int dial, int frame) const {
    // The targets of the two end dials are not read here; a middle dial still needs its own.
    if (dial == 1 || dial == row().controls.count) return frame == 1 || frame == 4;
    return DialLock::accepts(dial, frame);
}

bool PushOrderLock::accepts(int dial, int frame) const {
    std::vector<int> order = room().list("pusharray");
    auto at = static_cast<std::size_t>(dial - 1);
    return at < order.size() && order[at] == frame;
}

}  // namespace widgets
