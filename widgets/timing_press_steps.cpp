#include <array>

#include "engine/names.h"
#include "widgets/timing_press.h"

namespace widgets {

namespace {
struct StepWindow {
    int first, last;  // frames of `a1`
    int mark;         // the clip `a1.t.cN` marked when the step succeeds
};
// Step k is tried while `s1` shows frame k; the windows do not overlap, so a press completes one step.
constexpr std::array<StepWindow, 5> kSteps = {
    {{14, 33, 1}, {122, 138, 5}, {96, 110, 4}, {41, 58, 2}, {69, 83, 3}}};
}  // namespace

StepWindowPress::StepWindowPress(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    after(*row().wiring, [this] {
        if (engine::Clip* button = require("button"))
            wireButton(*button, engine::Event::Down, row().handler, [this] { press(); });
    });
}

void StepWindowPress::press() {
    engine::Clip* animation = require("a1");
    engine::Clip* progress = require("s1");
    if (!animation || !progress) return;
    const int frame = animation->currentFrame();
    for (int step = 1; step <= static_cast<int>(kSteps.size()); ++step) {
        const StepWindow& w = kSteps[static_cast<std::size_t>(step - 1)];
        if (progress->currentFrame() != step || frame < w.first || frame > w.last) continue;
        if (engine::Clip* mark = require("a1.t." + engine::composeName("c", w.mark))) mark->glow = row().mark;
        if (step < static_cast<int>(kSteps.size())) {
            progress->gotoAndStop(step + 1);
            continue;
        }
        if (engine::Clip* button = require("button"))
            unwireButton(*button, engine::Event::Down, row().handler);
        solve();
        return;
    }
}

}  // namespace widgets
