/*
 * Pairs tiles by the band each one shows when pressed. A first press stores its tile in `pick_`;
 * the second compares both bands with the pairs not yet counted, then either leaves both tiles
 * stopped or sets them running again. The widget solves once all four entries of `counted_` are
 * set.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "widgets/timing_press.h"

namespace widgets {

namespace {
constexpr int kBandFrames = 20;
// Where each tile's band clip starts: tiles 1 and 5 in band 1, 2 and 6 in band 2, and so on.
constexpr std::array<int, 8> kStartFrames = {1, 21, 41, 61, 1, 21, 41, 61};
// The ordered pairs of bands (first pick, second pick); each band opens exactly one pair.
constexpr std::array<std::pair<int, int>, 4> kPairs = {{{1, 3}, {4, 2}, {3, 4}, {2, 1}}};
}  // namespace

BandPairPress::BandPairPress(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    after(*row().wiring, [this] {
        if (!gatesHold(When::Wiring)) return;  // inert for this visit, whatever changes later
        for (int k = 1; k <= row().controls.count; ++k)
            if (engine::Clip* tile = control(k))
                if (engine::Clip* bands = tile->find("s"))
                    bands->gotoAndPlay(kStartFrames[static_cast<std::size_t>(k - 1) % kStartFrames.size()]);
        wireControls([this](int k) { press(k); });
    });
}

int BandPairPress::band(int tile) const {
    engine::Clip* t = control(tile);
    engine::Clip* bands = t ? t->find("s") : nullptr;
    // Frames 1 to 20 are band 1 and frame 21 begins band 2.
    return bands ? (bands->currentFrame() - 1) / kBandFrames + 1 : 0;
}

void BandPairPress::freeze(int tile) {
    engine::Clip* t = control(tile);
    if (!t) return;
    t->stop();
    if (engine::Clip* bands = t->find("s")) bands->stop();
    unwireButton(*t, row().press, row().handler);
}

void BandPairPress::playOn(int tile) {
    engine::Clip* t = control(tile);
    if (!t) return;
    if (engine::Clip* bands = t->find("s")) bands->play();
}

void BandPairPress::press(int k) {
    auto uncounted = [this](int first, int second) {
        // A second band of 0 asks only whether a pair opening with the first band is still open.
        for (std::size_t p = 0; p < kPairs.size(); ++p)
            if (!counted_[p] && kPairs[p].first == first && (second == 0 || kPairs[p].second == second))
                return static_cast<int>(p);
        return -1;
    };
    if (!pick_) {
        pick_ = k;
        // A tile whose band opens no such pair keeps running, so its band is read afresh at the
        // second press.
        if (uncounted(band(k), 0) >= 0) freeze(k);
        return;
    }
    const int j = *pick_;
    pick_.reset();
    // Order matters: bands 1 then 3 match the first pair, 3 then 1 match none.
    const int pair = uncounted(band(j), band(k));
    if (pair < 0) {
        playOn(j);
        playOn(k);
        // Freezing the first pick took its handler away, so it is wired again; the second pick
        // still has its own.
        if (engine::Clip* first = control(j))
            wireButton(*first, row().press, row().handler, [this, j] { press(j); });
        return;
    }
    counted_[static_cast<std::size_t>(pair)] = true;
    freeze(j);
    freeze(k);
    if (std::all_of(counted_.begin(), counted_.end(), [](bool c) { return c; })) solve();
}

}  // namespace widgets
