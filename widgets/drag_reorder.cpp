#include "widgets/drag_reorder.h"

#include <cstddef>

#include "engine/runtime.h"

namespace widgets {

namespace {
constexpr int kEmpty = 6;  // the frame of a piece that shows the empty place
constexpr std::string_view kMoveKey = "dragswapMove";
constexpr std::string_view kUpKey = "dragswapUp";

bool hitsOverlap(const engine::Clip& a, const engine::Clip& b) {
    const engine::Clip* ha = a.find("hit");
    const engine::Clip* hb = b.find("hit");
    return ha && hb && ha->hitTestObject(*hb);
}
}  // namespace

DragReorder::DragReorder(const engine::ClipInit& init, const WidgetContext& context) : Widget(init, context) {
    std::vector<int> order = shuffled(1, row().controls.count);
    for (int k = 1; k <= row().controls.count; ++k)
        if (engine::Clip* p = piece(k)) p->gotoAndStop(order[static_cast<std::size_t>(k - 1)]);
    wireAtRowMoment([this](int k) { press(k); });
}

void DragReorder::press(int k) {
    engine::Clip* p = piece(k);
    engine::Clip* strip = require(row().controls.container);
    if (copy_ || !p || !strip) return;  // one drag at a time
    carried_ = p->currentFrame();
    gap_ = k;
    p->gotoAndStop(kEmpty);
    copy_ = runtime().create("addpuzzle", "addpuzzle");
    strip->addChild(copy_);
    copy_->gotoAndStop(carried_);
    copy_->startDrag(true);
    onStage(engine::Event::Move, std::string(kMoveKey), [this] { move(); });
    onStage(engine::Event::Up, std::string(kUpKey), [this] { release(); });
}

void DragReorder::move() {
    if (!copy_) return;
    engine::Clip* gap = piece(gap_);
    // While the copy is over the empty place itself nothing moves; without this a copy over the empty
    // place and a neighbour would swap the two back and forth on every move.
    if (!gap || hitsOverlap(*gap, *copy_)) return;
    for (int j = 1; j <= row().controls.count; ++j) {
        engine::Clip* p = piece(j);
        if (j == gap_ || !p || !hitsOverlap(*p, *copy_)) continue;
        gap->gotoAndStop(p->currentFrame());
        p->gotoAndStop(kEmpty);
        gap_ = j;
        return;
    }
}

void DragReorder::release() {
    if (!copy_) return;
    if (engine::Clip* gap = piece(gap_)) gap->gotoAndStop(carried_);
    offStage(engine::Event::Move, kMoveKey);
    offStage(engine::Event::Up, kUpKey);
    copy_->stopDrag();
    copy_->removeFromParent();
    copy_.reset();
    for (int k = 1; k <= row().controls.count; ++k) {
        engine::Clip* p = piece(k);
        if (!p || p->currentFrame() != k) return;
    }
    solve();
}

}  // namespace widgets
