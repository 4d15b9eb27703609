// escLevel10, the room of level 10: a generation-10 room built entirely from its declaration.
#pragma once

#include "engine/clip.h"
#include "room/room.h"

namespace levels::level10 {

class escLevel10 : public room::Room {
  public:
    explicit escLevel10(const engine::ClipInit& init);
};

}  // namespace levels::level10
