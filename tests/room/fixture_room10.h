// The declaration of the framework tests' own G10 room (scene data in scenes/fixture10.json): a wall
// with three hotspots, four close-ups, eight items, one container panel, a release hook, and one clip of
// most behaviour kinds.
#pragma once

#include <vector>

#include "engine/symbols.h"
#include "room/behaviours.h"
#include "room/setup.h"
#include "tests/room/room_fixture.h"

namespace room::test {

RoomSetup fixture10Setup(int level = 10);
std::vector<NamedProp> fixture10Props();
// Registers the room class for "escLevel" + level and the clip classes.
void registerFixture10(engine::SymbolRegistry& symbols, int level = 10);

// The fixture room started as level 10, on its wall with its start done.
class Room10Test : public RoomTest {
  protected:
    void SetUp() override {
        load({"fixture10.json"});
        registerFixture10(runtime().symbols());
        startRoom(10);
    }
    // Takes the things of s1 (items 1 to 3) and comes back to the wall.
    void takeAllOfS1() {
        tap("hit1");
        tap("object1");
        tap("object2");
        tap("object3");
        tap("backbtn");
    }
    engine::Clip& item(int n) { return *room().inventory().itemClip(n); }
    engine::Clip& slot(int k) { return *room().inventory().slotClip(k); }
};

}  // namespace room::test
