#include "widgets/press_sequence.h"

#include <cstddef>

namespace widgets {

namespace {
constexpr int kGlowOrderItem = 2;
}

PressSequence::PressSequence(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    if (gatesHold(When::Build)) wireAtRowMoment([this](int k) { press(k); });
}

void PressSequence::clearMarks(bool frames) {
    for (int i = 1; i <= row().controls.count; ++i) {
        engine::Clip* key = control(i);
        if (!key) continue;
        key->glow.reset();
        if (frames) key->gotoAndStop(1);
    }
}

void PressSequence::press(int k) {
    const KeyMarks& marks = row().keys;
    const auto& order = row().targets;
    const int length = static_cast<int>(order.size());
    engine::Clip* key = control(k);
    if (!key) return;
    if (marks.frameOnPress) key->gotoAndStop(2);

    bool next = counter_ < length && order[static_cast<std::size_t>(counter_)] == k;
    if (next && counter_ == 0) next = gatesHold(When::FirstStep);
    if (next && counter_ == length - 1) next = gatesHold(When::LastStep);
    if (next) {
        ++counter_;
        if (marks.frameOnAccept) key->gotoAndStop(2);
        if (row().mark) key->glow = row().mark;
    } else if (marks.wrongRestarts) {
        // The press that restarts is not counted as a first step.
        counter_ = 0;
        clearMarks(marks.restartClearsFrames);
    }
    if (marks.clearAfter) after(*marks.clearAfter, [this] { clearMarks(true); });

    // Only the press that completes the order can solve: at the end of the order every further press
    // is wrong or ignored.
    if (next && counter_ == length && gatesHold(When::Solve)) {
        completed();
        solve();
    }
}

void GlowOrderSequence::completed() { room().removeItem(kGlowOrderItem); }

}  // namespace widgets
