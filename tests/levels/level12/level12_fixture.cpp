#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {

// Level 11's file holds the rod box, whose class this room places too.
std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("level11.json"), app::test::sceneFile("level12.json")};
}

Level12Test::Level12Test() { boot(sceneFiles(), {}, 7); }

void Level12Test::startLevel() {
    enterLevel(12);
    advance(1);  // the wall's 0 ms delay before the start
    ASSERT_TRUE(room().started());
}

}  // namespace levels::level12::test
