// Level 7 on the real shell, framework and widgets, with recording fakes and virtual time: a test starts
// the room through the level host, hands it the items a state needs and plays on through real taps.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/room/room_fixture.h"

namespace levels::level07::test {

// Every scene file the game loads, in load order.
std::vector<std::string> sceneFiles();

class Level7Test : public room::test::RoomTest {
  protected:
    Level7Test();

    // Through the level host, with level 7 chosen; returns once the room has started.
    void startLevel();
    // Into a view and past the wall's 10 ms start and the widgets' wiring.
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
    // Item 14 on the object in the panel of `item` (10 to 13), and the object's buttons pressed to its
    // end, with the panel open; the panel is left open.
    void finishObject(int item);
    // The items in slots 1 to 30, 0 for an empty slot, up to the last taken one.
    std::vector<int> bar();
};

}  // namespace levels::level07::test
