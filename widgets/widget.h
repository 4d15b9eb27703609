// What every puzzle widget shares: its table row, the room it reports to, its controls with their wiring
// moment, and the way a solve ends (unwiring, the result delay, the advert call).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/clip.h"
#include "widgets/room_link.h"
#include "widgets/row.h"

namespace widgets {

class Widget : public engine::Clip {
  public:
    Widget(const engine::ClipInit& init, const WidgetContext& context);

  protected:
    const WidgetRow& row() const { return *row_; }
    // A shuffled order of low .. high, drawn from the game's random source.
    std::vector<int> shuffled(int low, int high) const;
    RoomLink room() const { return RoomLink::of(*this, row_->reach); }

    // Whether every gate of the row read at `when` has its value on the room now (true when none is).
    bool gatesHold(When when) const;

    // Control k of the row's controls (1-based); a missing one is reported.
    engine::Clip* control(int k) const;

    // At the row's wiring moment (during the build or after a delay), and only if the gates read at
    // wiring hold then, every control gets the hand cursor and the row's press handler, which is told
    // the control's number.
    void wireAtRowMoment(std::function<void(int)> onPress);
    void wireControls(const std::function<void(int)>& onPress);
    void unwireControls();
    // Any pressable child: the hand cursor and a handler under `key`; registering it again changes nothing.
    void wireButton(engine::Clip& button, engine::Event press, std::string_view key,
                    std::function<void()> fn);
    void unwireButton(engine::Clip& button, engine::Event press, std::string_view key);

    // Ends a solve as the row says: controls off (unless they stay live), then the results after the
    // delay or at once, with the advert call at its moment.
    void solve();
    void applyResults(const std::vector<Step>& steps) const;

  private:
    std::shared_ptr<const WidgetRow> row_;
};

}  // namespace widgets
