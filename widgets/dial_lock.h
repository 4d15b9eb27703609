// Dial locks: a row of dials turned one position per tap; after every tap the whole row is compared with
// the combination and the gate, and a fit opens the lock. Two members read their combination otherwise.
#pragma once

#include "widgets/widget.h"

namespace widgets {

class DialLock : public Widget {
  public:
    DialLock(const engine::ClipInit& init, const WidgetContext& context);

  protected:
    // Whether dial `dial` (1-based) showing `frame` fits the combination.
    virtual bool accepts(int dial, int frame) const;

  private:
    void press(int k);
};

// `sol3` takes either of two faces on its first and its last dial.
class EitherFaceLock final : public DialLock {
  public:
    using DialLock::DialLock;

  private:
    bool accepts(int dial, int frame) const override;
};

// `bbbpuz` has no fixed combination: dial J must show entry J of the room's `pusharray`, read at each test;
// a missing entry fits nothing.
class PushOrderLock final : public DialLock {
  public:
    using DialLock::DialLock;

  private:
    bool accepts(int dial, int frame) const override;
};

}  // namespace widgets
