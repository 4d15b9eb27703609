#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {

std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("level05.json")};
}

Level5Test::Level5Test() { boot(sceneFiles(), {}, 1); }

void Level5Test::startLevel() {
    enterLevel(5);
    advance(10);  // the wall's start runs 10 ms after its entry
    ASSERT_TRUE(room().started());
}

void Level5Test::toWall() {
    for (int guard = 0; guard < 4 && view() != "bg1"; ++guard)
        ASSERT_TRUE(tap("back_btn")) << "back from " << view();
    ASSERT_EQ(view(), "bg1");
    advance(10);
}

void Level5Test::setFlags(std::initializer_list<const char*> names) {
    for (const char* n : names) room().setFlag(n);
}

void Level5Test::enter(const std::string& label) {
    room().gotoView(label);
    advance(1);
}

void Level5Test::select(int item) {
    ASSERT_TRUE(tap("storagedevice.stobj" + std::to_string(item))) << "item " << item;
}

void Level5Test::take(const std::string& thing) {
    ASSERT_TRUE(tap(thing)) << thing;
    ASSERT_FALSE(shown(thing)) << thing;
}

void Level5Test::openPanel(int item) {
    select(item);
    ASSERT_TRUE(room().panelOpen());
    advance(500);
}

void Level5Test::closePanel(int panel) {
    const std::string n = std::to_string(panel);
    ASSERT_TRUE(tap("panel" + n + ".close" + n));
    ASSERT_FALSE(room().panelOpen());
    advance(500);
}

void Level5Test::dialTo(const std::string& dial, int frame) {
    for (int taps = 0; taps < 10 && this->frame(dial) != frame; ++taps) ASSERT_TRUE(tap(dial)) << dial;
    ASSERT_EQ(this->frame(dial), frame) << dial;
}

}  // namespace levels::level05::test
