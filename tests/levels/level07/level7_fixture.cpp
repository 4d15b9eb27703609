#include "tests/levels/level07/level7_fixture.h"

namespace levels::level07::test {

namespace {

// The target and the buttons of the object in the panel of each item, in the order they are pressed.
struct ObjectPresses {
    int item;
    std::string target;
    std::vector<std::string> buttons;
};

ObjectPresses pressesOf(int item) {
    switch (item) {
        case 10:
            return {10, "hitstobj5", {"ba1", "ba1a", "ba12"}};
        case 11:
            return {11, "hitstobj6", {"ca1", "ca2", "ca3", "cat"}};
        case 12:
            return {12, "hitstobj7", {"fre", "fre4", "fre6"}};
        default:
            return {13, "hitstobj8", {"bun", "bun1", "bun2", "bun3"}};
    }
}

}  // namespace

std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("level07.json")};
}

Level7Test::Level7Test() { boot(sceneFiles(), {}, 7); }

void Level7Test::startLevel() {
    enterLevel(7);
    advance(100);  // the room plays on into "bg1", whose start comes 10 ms later
    ASSERT_TRUE(room().started());
}

void Level7Test::visit(const std::string& label) {
    room().gotoView(label);
    advance(11);
}

void Level7Test::give(std::initializer_list<int> items) {
    for (int n : items) room().takeItem(n);
}

void Level7Test::openPanel(int item) {
    ASSERT_TRUE(tap(icon(item))) << "item " << item;
    advance(500);
}

void Level7Test::closePanel(int item) {
    ASSERT_TRUE(tap(panel(item) + ".close" + std::to_string(item))) << "panel " << item;
    advance(500);
}

void Level7Test::use(int item, const std::string& target) {
    ASSERT_TRUE(tap(icon(item))) << "item " << item;
    ASSERT_TRUE(tap(target)) << target;
}

void Level7Test::finishObject(int item) {
    const ObjectPresses p = pressesOf(item);
    ASSERT_NO_FATAL_FAILURE(use(14, object(item) + "." + p.target));
    for (const std::string& b : p.buttons) ASSERT_TRUE(tap(object(item) + "." + b)) << b;
}

std::vector<int> Level7Test::bar() {
    std::vector<int> slots;
    int last = 0;
    for (int k = 1; k <= 30; ++k) {
        slots.push_back(room().inventory().slot(k).objId);
        if (slots.back() != 0) last = k;
    }
    slots.resize(static_cast<std::size_t>(last));
    return slots;
}

}  // namespace levels::level07::test
