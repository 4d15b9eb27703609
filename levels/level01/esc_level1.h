// escLevel1, the room of level 1: a generation-1 room (everything reacts on a click, back always leads
// to the wall, panels have no blocker) built from its declaration.
#pragma once

#include "engine/clip.h"
#include "room/room.h"

namespace levels::level01 {

class escLevel1 : public room::Room {
  public:
    explicit escLevel1(const engine::ClipInit& init);
};

}  // namespace levels::level01
