#include "tests/levels/level13/level13_fixture.h"

#include <gtest/gtest.h>

namespace levels::level13::test {

void Level13Test::setFlags(std::initializer_list<const char*> names) {
    for (const char* n : names) room().setFlag(n);
}

void Level13Test::select(int item) { ASSERT_TRUE(tap("inventory.obj" + std::to_string(item))); }

void Level13Test::use(int item, const std::string& target) {
    select(item);
    ASSERT_TRUE(tap(target));
}

void Level13Test::openPanel(int item) {
    select(item);
    advance(500);
}

void Level13Test::closePanel(int panel) {
    ASSERT_TRUE(tap("panel" + std::to_string(panel) + "_mc.close" + std::to_string(panel)));
    advance(500);
}

void Level13Test::visit(const std::string& label, engine::Millis atTheWall) {
    if (view() == "bg1") room().gotoView("s1");  // a goto to the frame shown would not enter it again
    room().gotoView("bg1");
    if (atTheWall > 0) advance(atTheWall);  // even 0 ms of time runs the wall's 0 ms start
    if (label != "bg1") room().gotoView(label);
}

}  // namespace levels::level13::test
