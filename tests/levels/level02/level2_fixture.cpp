#include "tests/levels/level02/level2_fixture.h"

#include <map>
#include <set>

#include "engine/scene.h"
#include "levels/level02/register.h"
#include "widgets/register.h"

namespace levels::level02::test {

namespace {

// How each close-up is reached from its wall: a hotspot, then the buttons inside the close-ups.
const std::map<std::string, std::vector<std::string>>& routes() {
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
    static const std::set<std::string> second{"pg2", "s1", "s3", "s6", "s7", "s10", "s19", "s21", "s22"};
    return second.count(label) ? "pg2" : "pg1";
}

}  // namespace

std::vector<std::string> sceneFiles() {
    const std::string dir = PLUMBROOK_SCENE_DIR;
    return {dir + "/shell.json", dir + "/widgets.json", dir + "/level02.json"};
}

Level2Test::Level2Test() {
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    runtime = std::make_unique<engine::Runtime>(library);
    runtime->diagnostics().setSink([](const std::string&) {});
    shell::registerShell(runtime->symbols(), services, settings);
    widgets::registerWidgets(runtime->symbols());
    registerLevel02(runtime->symbols());
}

void Level2Test::TearDown() {
    if (runtime)
        for (const std::string& e : runtime->diagnostics().errors()) ADD_FAILURE() << "runtime error: " << e;
}

void Level2Test::startLevel() {
    root = shell::startGame(*runtime);
    ASSERT_NE(root, nullptr);
    root->lev = 2;
    root->jumpTo("addlevel");
    advance(10);  // the level host's delay before it creates the room
    ASSERT_NE(dynamic_cast<escLevel2*>(root->bgClip.get()), nullptr);
    ASSERT_TRUE(room().started());
}

void Level2Test::advance(engine::Millis ms) {
    constexpr engine::Millis kStep = 5;
    for (engine::Millis done = 0; done < ms;) {
        runtime->turn([&] { loop.runPosted(); });
        const engine::Millis step = std::min(kStep, ms - done);
        runtime->advance(step);
        done += step;
    }
    runtime->turn([&] { loop.runPosted(); });
}

escLevel2& Level2Test::room() { return *dynamic_cast<escLevel2*>(root->bgClip.get()); }

engine::Clip& Level2Test::clip(const std::string& path) {
    engine::Clip* c = room().find(path);
    if (!c) {
        ADD_FAILURE() << "no clip " << path << " in view " << view();
        return room();
    }
    return *c;
}

bool Level2Test::shown(const std::string& path) {
    engine::Clip* c = room().find(path);
    return c && c->shownOnStage();
}

bool Level2Test::tap(const std::string& path) {
    engine::Clip* c = room().find(path);
    if (!c || !c->shownOnStage()) return false;
    const engine::Point p =
        c->width() > 0 ? c->localToGlobal(c->ownRect().centre()) : c->stageBounds().centre();
    bool within = false;
    for (const engine::Clip* hit = runtime->hitTest(p); hit; hit = hit->parent()) within = within || hit == c;
    runtime->pointerMove(p);
    runtime->pointerDown(p);
    runtime->pointerUp(p);
    return within;
}

int Level2Test::interAds() const {
    return static_cast<int>(fakes.adverts.requests().size()) + fakes.adverts.shows();
}

std::vector<int> Level2Test::bar() {
    std::vector<int> items;
    for (int k = 1; k <= 30 && room().inventory().slot(k).free == 1; ++k)
        items.push_back(room().inventory().slot(k).objId);
    return items;
}

void Level2Test::visit(const std::string& label) {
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
        for (int taps = 0; taps < 12 && frame(dial) != targets[i]; ++taps) ASSERT_TRUE(tap(dial)) << dial;
        ASSERT_EQ(frame(dial), targets[i]) << dial;
    }
}

}  // namespace levels::level02::test
