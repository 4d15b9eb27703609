// The generation rooms of generation_rooms.h with a declaration that each test adjusts, for the
// framework's pieces that no built level shows yet.
#pragma once

#include <functional>
#include <string>

#include "room/prop_clip.h"
#include "tests/room/generation_rooms.h"
#include "tests/room/room_fixture.h"

namespace room::test {

class AdjustedRoomTest : public RoomTest {
  protected:
    // Boots the generation room of `level` with its declaration changed by `adjust`, and starts it.
    void start(int level, const std::function<void(RoomSetup&)>& adjust = {}) {
        ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(level, adjust));
        startRoom(level);
    }
    // The same with the close-up's "prop" declared as `prop`.
    void startWithProp(int level, PropSpec prop, const std::function<void(RoomSetup&)>& adjust = {}) {
        ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(level, adjust));
        for (const GenerationRoom& r : generationRooms())
            if (r.level == level) registerProp(runtime().symbols(), generationRoomProp(r), std::move(prop));
        startRoom(level);
    }
    const Generation& gen() { return room().generation(); }
    void toCloseUp() { room().gotoView("z1"); }
    std::string thing(int n) { return gen().thing.compose(n); }
    std::string takenFlag(int n) { return std::string(gen().takenPrefix) + std::to_string(n); }
    std::string itemPath(int n) { return std::string(gen().bar) + "." + gen().item.compose(n); }
    engine::Clip& itemClip(int n) { return *room().inventory().itemClip(n); }
};

}  // namespace room::test
