// Level 8 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host, hands it the items a state needs and plays on through real taps.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/room/room_fixture.h"

namespace levels::level08::test {

// Every scene file the game loads, in load order (level 7's holds two of this room's clip classes).
std::vector<std::string> sceneFiles();

class Level8Test : public room::test::RoomTest {
  protected:
    Level8Test();

    // Through the level host, with level 8 chosen; returns once the room has started.
    void startLevel();
    // Into a view and past a wall's 10 ms start and the widgets' wiring.
    void visit(const std::string& label);
    // As if the things had been picked up, in this order.
    void give(std::initializer_list<int> items);
    std::string icon(int item) const { return "storagedevice.stobj" + std::to_string(item); }
    std::string panel(int item) const { return "panel" + std::to_string(item); }
    std::string object(int item) const { return panel(item) + ".obj" + std::to_string(item); }
    // Taps the item's icon and lets its panel slide in; taps the close button and lets it slide out.
    void openPanel(int item);
    void closePanel(int item);
    // Selects the item in the bar and presses the target.
    void use(int item, const std::string& target);
    // The items in slots 1 to 30, 0 for an empty slot, up to the last taken one.
    std::vector<int> bar();
};

}  // namespace levels::level08::test
