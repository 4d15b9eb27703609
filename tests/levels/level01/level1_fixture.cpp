/*
 * Drives level 1 by taps as a player would, except that give puts an item straight into the bar.
 * The other helpers build on click, which fails the test when its tap does not get through.
 */
#include "tests/levels/level01/level1_fixture.h"

namespace levels::level01::test {

void Level1Test::SetUp() {
    boot({app::test::sceneFile("shell.json"), app::test::sceneFile("furniture.json"),
          app::test::sceneFile("level01.json")});
    startRoom(1);
}

void Level1Test::back() {
    if (view() != "bg") click("bck_btn");
}

// Hotspots are pressed from the wall, so any open close-up is left first.
void Level1Test::open(int closeUp) {
    back();
    click("hit" + std::to_string(closeUp));
    ASSERT_EQ(view(), "zs" + std::to_string(closeUp));
}

void Level1Test::click(const std::string& path) { EXPECT_TRUE(tap(path)) << "something lies over " << path; }

void Level1Test::give(int item) {
    room().setFlag("temp" + std::to_string(item));
    room().storeItem(item);
    room().compactInventory();
}

void Level1Test::select(int item) { click("inventory.obj" + std::to_string(item)); }

void Level1Test::use(int item, const std::string& target) {
    select(item);
    click(target);
}

// Gives 0 for an item not in the bar.
int Level1Test::slotOf(int item) { return room().inventory().slotOf(item).value_or(0); }

}  // namespace levels::level01::test
