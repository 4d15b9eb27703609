#include "tests/levels/level08/level8_fixture.h"

namespace levels::level08::test {

std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("level07.json"), app::test::sceneFile("level08.json")};
}

Level8Test::Level8Test() { boot(sceneFiles(), {}, 8); }

void Level8Test::startLevel() {
    enterLevel(8);
    advance(100);  // the room plays on into "bg1", whose start comes 10 ms later
    ASSERT_TRUE(room().started());
}

void Level8Test::visit(const std::string& label) {
    room().gotoView(label);
    advance(301);
}

void Level8Test::give(std::initializer_list<int> items) {
    for (int n : items) room().takeItem(n);
}

void Level8Test::openPanel(int item) {
    ASSERT_TRUE(tap(icon(item))) << "item " << item;
    advance(500);
}

void Level8Test::closePanel(int item) {
    ASSERT_TRUE(tap(panel(item) + ".close" + std::to_string(item))) << "panel " << item;
    advance(500);
}

void Level8Test::use(int item, const std::string& target) {
    ASSERT_TRUE(tap(icon(item))) << "item " << item;
    ASSERT_TRUE(tap(target)) << target;
}

std::vector<int> Level8Test::bar() {
    std::vector<int> slots;
    int last = 0;
    for (int k = 1; k <= 30; ++k) {
        slots.push_back(room().inventory().slot(k).objId);
        if (slots.back() != 0) last = k;
    }
    slots.resize(static_cast<std::size_t>(last));
    return slots;
}

}  // namespace levels::level08::test
