/*
 * Lists the four scene files a level 10 test boots from and starts the level, moving virtual time
 * on 1 ms so that the room is running.
 */
#include "tests/levels/level10/level10_fixture.h"

namespace levels::level10::test {

std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("furniture.json"), app::test::sceneFile("level10.json")};
}

Level10Test::Level10Test() { boot(sceneFiles(), {}, 7); }

void Level10Test::startLevel() {
    enterLevel(10);
    advance(1);  // the wall's 0 ms delay before the start
    ASSERT_TRUE(room().started());
}

}  // namespace levels::level10::test
