/*
 * Drives level 2 through real presses, so a test reaches a view or an item only by a way that is
 * open to a player. Tests call startLevel() first; visit() then goes back to a wall, changes walls
 * if needed and follows the buttons listed for the target view. The helpers for items, panels and
 * locks build on tap() and assert its result. A failed assertion leaves only the helper it stands
 * in, so a caller that must stop has to check for it.
 */
#include "tests/levels/level02/level2_fixture.h"

#include <map>
#include <set>

namespace levels::level02::test {

namespace {

// How each close-up is reached from its wall: a hotspot, then the buttons inside the close-ups.
const std::map<std::string, std::vector<std::string>>& routes() {
    // The buttons count from the wall that wallOf() gives: hit1 leads to s5 on pg1 but to s7 on
    // pg2. hit2 on pg1 is listed for s11, s13 and s15, because the level's progress decides which
    // of them opens.
    static const std::map<std::string, std::vector<std::string>> r{
        {"s5", {"hit1"}},
        {"s11", {"hit2"}},
        {"s13", {"hit2"}},
        {"s15", {"hit2"}},
        {"s17", {"hit3"}},
        {"s20", {"hit4"}},
        {"s16", {"hit5"}},
        {"s8", {"hit6"}},
        {"s18", {"hit7"}},
        {"s2", {"hit8"}},
        {"s4", {"hit1", "hits5"}},
        {"s12", {"hit2", "hits11"}},
        {"s14", {"hit2", "hits13"}},
        {"s9", {"hit6", "shelf.hittoy"}},
        {"s7", {"hit1"}},
        {"s3", {"hit2"}},
        {"s10", {"hit4"}},
        {"s21", {"hit5"}},
        {"s19", {"hit6"}},
        {"s22", {"hit7"}},
        {"s1", {"hit8"}},
        {"s6", {"hit1", "chest_mc.hits7"}},
    };
    return r;
}

std::string wallOf(const std::string& label) {
    // A label missing here counts as belonging to pg1, so a new close-up of the second wall must
    // be added to this set as well as to the routes.
    static const std::set<std::string> second{"pg2", "s1", "s3", "s6", "s7", "s10", "s19", "s21", "s22"};
    return second.count(label) ? "pg2" : "pg1";
}

}  // namespace

std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("furniture.json"), app::test::sceneFile("level02.json")};
}

Level2Test::Level2Test() { boot(sceneFiles(), {}, 7); }

void Level2Test::startLevel() {
    enterLevel(2);
    ASSERT_TRUE(room().started());
}

bool Level2Test::tap(const std::string& path) {
    engine::Clip* c = room().find(path);
    return c && c->shownOnStage() && tapClip(*c);
}

std::vector<int> Level2Test::bar() {
    std::vector<int> items;
    // A slot's free value of 1 means that it holds an item. Counting stops at the first other
    // value, so an item in slot 3 behind an empty slot 2 would not be listed.
    for (int k = 1; k <= 30 && room().inventory().slot(k).free == 1; ++k)
        items.push_back(room().inventory().slot(k).objId);
    return items;
}

void Level2Test::visit(const std::string& label) {
    // A view that is already showing is not entered again, so nothing that happens on entry is
    // repeated.
    if (view() == label) return;
    if (view() != "pg1" && view() != "pg2") {
        ASSERT_TRUE(tap("back_btn")) << "back from " << view();
    }
    const std::string wall = wallOf(label);
    if (view() != wall) {
        ASSERT_TRUE(tap(view() == "pg1" ? "backbutton" : "pre_btn")) << "to " << wall;
    }
    ASSERT_EQ(view(), wall);
    if (label == wall) return;
    auto it = routes().find(label);
    ASSERT_NE(it, routes().end()) << label;
    for (const std::string& button : it->second) ASSERT_TRUE(tap(button)) << button << " in " << view();
    ASSERT_EQ(view(), label);
}

void Level2Test::select(int item) {
    ASSERT_TRUE(tap("inventory.obj" + std::to_string(item))) << "item " << item;
}

void Level2Test::use(int item, const std::string& target) {
    select(item);
    ASSERT_TRUE(tap(target)) << target << " in " << view();
}

void Level2Test::take(const std::string& thing) {
    ASSERT_TRUE(tap(thing)) << thing << " in " << view();
    ASSERT_FALSE(shown(thing)) << thing;
}

void Level2Test::readPanel(int item, int panel) {
    select(item);
    ASSERT_TRUE(room().panelOpen()) << "item " << item;
    const std::string n = std::to_string(panel);
    ASSERT_TRUE(tap("panel" + n + "_mc.close" + n));
    ASSERT_FALSE(room().panelOpen());
}

void Level2Test::solveLock(const std::string& lock, const std::string& prefix,
                           const std::vector<int>& targets) {
    advance(300);  // the lock wires its dials 300 ms after it is built
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string dial = lock + "." + prefix + std::to_string(i + 1);
        // The frame is read before each tap, so a dial already on its target is left alone. The
        // limit of 12 ends the loop for a dial that never gets there.
        for (int taps = 0; taps < 12 && frame(dial) != targets[i]; ++taps) ASSERT_TRUE(tap(dial)) << dial;
        ASSERT_EQ(frame(dial), targets[i]) << dial;
    }
}

}  // namespace levels::level02::test
