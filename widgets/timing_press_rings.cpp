/*
 * Lets one button stop three running rings. Each press tests every ring against its window of
 * frames, and a ring stops only if the ring numbered above it has already stopped, so the order is
 * 3, 2, 1. `stopped_` keeps this between presses, and the results follow once all three are set.
 */
#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/names.h"
#include "widgets/timing_press.h"

namespace widgets {

namespace {
struct RingWindow {
    int first, last;          // frames of the ring that count
    int wrapFirst, wrapLast;  // a second window just after the ring wraps, or none (0, -1)
    int restFrame;            // where the ring stops
};
// Rings 1 to 3, tested in this order; ring k needs ring k + 1 stopped before (ring 3 needs nothing).
constexpr std::array<RingWindow, 3> kRings = {{{27, 32, 0, -1, 30}, {58, 60, 2, 3, 1}, {29, 32, 0, -1, 31}}};
constexpr engine::Millis kSecondRing = 500;  // after the first ring starts
constexpr engine::Millis kThirdRing = 800;
constexpr engine::Millis kButtonUp = 300;
constexpr std::string_view kButton = "g1";
}  // namespace

RingStopPress::RingStopPress(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    after(*row().wiring, [this] {
        if (engine::Clip* ring = require("s1")) ring->gotoAndPlay(2);
        if (engine::Clip* button = require(kButton))
            wireButton(*button, engine::Event::Down, row().handler, [this] { press(); });
        // Both timers start together with ring 1, so ring 3 starts 300 ms after ring 2.
        after(kSecondRing, [this] {
            if (engine::Clip* ring = require("s2")) ring->gotoAndPlay(2);
        });
        after(kThirdRing, [this] {
            if (engine::Clip* ring = require("s3")) ring->gotoAndPlay(2);
        });
    });
}

void RingStopPress::press() {
    engine::Clip* button = require(kButton);
    if (!button) return;
    button->gotoAndStop(2);
    after(kButtonUp, [this] {
        if (engine::Clip* b = require(kButton)) b->gotoAndStop(1);
    });
    // Going upwards means ring 2 is tested before ring 3 can be marked, so one press stops at most
    // one new ring. Going downwards, a single press could stop several.
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        engine::Clip* ring = require(engine::composeName("s", static_cast<int>(i) + 1));
        const RingWindow& w = kRings[i];
        if (!ring || !gatesHold(When::Test)) continue;
        const int f = ring->currentFrame();
        // Ring 2 counts at frame 59 by its first window and at frame 2 by its second. The bounds 0
        // and -1 match no frame.
        const bool inWindow = (f >= w.first && f <= w.last) || (f >= w.wrapFirst && f <= w.wrapLast);
        const bool nextStopped = i + 1 == kRings.size() || stopped_[i + 1];
        if (inWindow && nextStopped) {
            ring->gotoAndStop(w.restFrame);
            stopped_[i] = true;
        }
    }
    if (!std::all_of(stopped_.begin(), stopped_.end(), [](bool s) { return s; }) || !gatesHold(When::Test))
        return;
    // The results are applied directly, without `solve`; unwiring the button afterwards keeps
    // later presses from applying them again.
    applyResults(row().results);
    interAdFun(runtime());
    unwireButton(*button, engine::Event::Down, row().handler);
}

}  // namespace widgets
