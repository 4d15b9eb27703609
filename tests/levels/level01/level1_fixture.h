// Level 1 started through the real level host on the game's own scene data, with recording fakes and
// virtual time; helpers walk the views and put items in the bar.
#pragma once

#include <string>

#include "tests/room/room_fixture.h"

namespace levels::level01::test {

class Level1Test : public room::test::RoomTest {
  protected:
    void SetUp() override;

    // From any view: back to the wall if needed, then the hotspot of close-up "zs" + n.
    void open(int closeUp);
    void back();
    // Clicks a clip below the room and fails the test when something else would take the click.
    void click(const std::string& path);
    // Puts an item in the bar as its pick-up does, without walking to where it lies.
    void give(int item);
    void select(int item);
    // Selects the item and clicks the target with it.
    void use(int item, const std::string& target);
    // The slot that holds the item, 0 for none.
    int slotOf(int item);
};

}  // namespace levels::level01::test
