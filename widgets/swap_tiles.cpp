/*
 * Runs the boards on which two picked tiles trade frames. A first press stores its tile in
 * `pick_`; the second trades the two frames, clears the pick and tells the subclass through
 * `exchanged`. Every press on a tile then compares the whole board with the row's targets.
 */
#include "widgets/swap_tiles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <utility>

namespace widgets {

SwapTiles::SwapTiles(const engine::ClipInit& init, const WidgetContext& context) : Widget(init, context) {
    // Called straight from this constructor, the virtual `startPictures` would give the shuffle
    // even for ArrowSwapTiles, so the pictures are set from a callback.
    after(0, [this] {
        showStartPictures();
        wireControls([this](int k) { press(k); });
    });
}

std::vector<int> SwapTiles::startPictures() const { return shuffled(1, row().controls.count); }

void SwapTiles::showStartPictures() {
    std::vector<int> pictures = startPictures();
    for (int k = 1; k <= row().controls.count && k <= static_cast<int>(pictures.size()); ++k)
        if (engine::Clip* tile = control(k)) tile->gotoAndStop(pictures[static_cast<std::size_t>(k - 1)]);
}

void SwapTiles::press(int k) {
    engine::Clip* tile = control(k);
    if (!tile) return;
    const int picture = tile->currentFrame();
    if (!pick_) {
        pick_ = k;
        if (row().mark) tile->glow = row().mark;
    } else {
        const int j = *pick_;
        pick_.reset();
        if (row().mark)
            for (int i = 1; i <= row().controls.count; ++i)
                if (engine::Clip* t = control(i)) t->glow.reset();
        // Picking the same tile twice trades nothing, but `exchanged` still hears of it, which
        // restarts an ArrowSwapTiles board.
        if (engine::Clip* first = control(j); first && j != k) {
            const int firstPicture = first->currentFrame();
            first->gotoAndStop(picture);
            tile->gotoAndStop(firstPicture);
        }
        exchanged(j, k);
    }
    for (int i = 1; i <= row().controls.count; ++i) {
        engine::Clip* t = control(i);
        if (!t || t->currentFrame() != row().targets[static_cast<std::size_t>(i - 1)]) return;
    }
    if (gatesHold(When::Test) && extraTest()) solve();
}

std::vector<int> ArrowSwapTiles::startPictures() const {
    std::vector<int> inOrder(static_cast<std::size_t>(row().controls.count));
    std::iota(inOrder.begin(), inOrder.end(), 1);
    return inOrder;
}

void ArrowSwapTiles::exchanged(int j, int k) {
    // The pair of tiles that each exchange must be, in turn.
    constexpr std::array<std::pair<int, int>, 4> kExpected = {{{1, 2}, {4, 7}, {3, 6}, {8, 9}}};
    const auto at = static_cast<std::size_t>(exchanges_);
    const int low = std::min(j, k), high = std::max(j, k);
    // Either tile of a pair may be picked first: 7 then 4 becomes low 4, high 7. A fifth exchange
    // finds no entry and restarts the board.
    if (at < kExpected.size() && low == kExpected[at].first && high == kExpected[at].second) {
        ++exchanges_;
        return;
    }
    exchanges_ = 0;
    showStartPictures();
}

}  // namespace widgets
