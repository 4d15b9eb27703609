// A dial is a stopped child clip whose frame is its position; a tap turns it one position on.
#pragma once

#include "engine/clip.h"

namespace widgets {

// From the last position back to the first, from any other to the next.
inline void turnDial(engine::Clip& dial, int positions) {
    dial.gotoAndStop(dial.currentFrame() >= positions ? 1 : dial.currentFrame() + 1);
}

}  // namespace widgets
