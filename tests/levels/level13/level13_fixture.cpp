#include "tests/levels/level13/level13_fixture.h"

namespace levels::level13::test {

// Level 10's file holds the chart clue, whose class this room places too.
std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("level10.json"), app::test::sceneFile("level13.json")};
}

Level13Test::Level13Test() { boot(sceneFiles(), {}, 7); }

void Level13Test::startLevel() {
    enterLevel(13);
    advance(1);  // the wall's 0 ms delay before the start
    ASSERT_TRUE(room().started());
}

}  // namespace levels::level13::test
