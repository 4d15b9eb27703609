// A stand-in for a room, registered as "escLevel1" .. "escLevel13" in the shell's tests only: it starts
// and ends its level the way every room does, so the shell can be played without the rooms.
#pragma once

#include "engine/clip.h"
#include "engine/symbols.h"

namespace shell::test {

class StandInRoom : public engine::Clip {
  public:
    explicit StandInRoom(const engine::ClipInit& init);

    int number() const { return number_; }
    // What a room's exit clip does at its end frame, then the room's finishing step.
    void finish();

  private:
    int number_ = 0;
};

void registerStandInRooms(engine::SymbolRegistry& registry);

}  // namespace shell::test
