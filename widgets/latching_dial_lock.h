// Latching dial locks: dials are fixed one at a time when they show their target, and the lock opens
// once all of them are latched. `bulbpz4` latches through confirm buttons, in any order, and keeps its
// latches on the room; `puzzleewheel` latches three wheels by themselves, strictly in order.
#pragma once

#include <memory>

#include "widgets/widget.h"

namespace widgets {

// `bulbpz4`: dials `s1`..`s4`, confirm buttons `z1`..`z4`, latches `ll1`..`ll4` on the room.
class ConfirmLatchLock final : public Widget {
  public:
    ConfirmLatchLock(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void confirm(int k);
    void dialTap(int k);
    void latchTest();
    bool finalTest();
    void latch(int j);

    int str_ = 0;  // the confirm button pressed last
    bool solved_ = false;
};

// `puzzleewheel`: wheels `puzK.sK` turned by the buttons `zK`; latched wheels send their holder `puzK`
// to frame 2, where the holder's own animation runs.
class OrderedLatchLock final : public Widget {
  public:
    OrderedLatchLock(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void press(int k);
    void latch(int k);
    engine::Clip* wheel(int k) const;
    void outfun();
    void removedFromStage() override;
    void liftBlocker();

    bool latched_[3] = {false, false, false};  // count1 .. count3
    // Covers the whole room from the last latch to the results: the holders' animations lift the room's
    // own blocker before the results fall due, and a press meanwhile could leave the view and throw the
    // three latches away.
    std::shared_ptr<engine::Clip> blocker_;
};

}  // namespace widgets
