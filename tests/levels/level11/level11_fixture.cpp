#include "tests/levels/level11/level11_fixture.h"

namespace levels::level11::test {

std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("level11.json")};
}

Level11Test::Level11Test() { boot(sceneFiles(), {}, 7); }

void Level11Test::startLevel() {
    enterLevel(11);
    advance(1);  // the wall's 0 ms delay before the start
    ASSERT_TRUE(room().started());
}

}  // namespace levels::level11::test
