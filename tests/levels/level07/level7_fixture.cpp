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

void Level7Test::visit(const std::string& label) {
    room().gotoView(label);
    advance(11);
}

void Level7Test::finishObject(int item) {
    const ObjectPresses p = pressesOf(item);
    ASSERT_NO_FATAL_FAILURE(use(14, object(item) + "." + p.target));
    for (const std::string& b : p.buttons) ASSERT_TRUE(tap(object(item) + "." + b)) << b;
}

}  // namespace levels::level07::test
