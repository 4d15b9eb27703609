// A dial is a stopped clip whose frame is its position: a press turns it one position on, from the last
// back to the first. The one turn and fit test of the widgets' dial locks and the clips' dial puzzles.
#pragma once

#include "engine/clip.h"

namespace room {

inline void turnDial(engine::Clip& dial, int positions) {
    dial.gotoAndStop(dial.currentFrame() >= positions ? 1 : dial.currentFrame() + 1);
}

// Whether dials 1 to `count` all fit: `fits(k)` tells whether dial k shows what it must.
template <class Fits>
bool allDialsFit(int count, Fits fits) {
    for (int k = 1; k <= count; ++k)
        if (!fits(k)) return false;
    return true;
}

}  // namespace room
