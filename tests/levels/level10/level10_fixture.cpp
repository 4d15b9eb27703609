#include "tests/levels/level10/level10_fixture.h"

#include "engine/scene.h"
#include "levels/level10/register.h"
#include "widgets/register.h"

namespace levels::level10::test {

std::vector<std::string> sceneFiles() {
    const std::string dir = PLUMBROOK_SCENE_DIR;
    return {dir + "/shell.json", dir + "/widgets.json", dir + "/level10.json"};
}

Level10Test::Level10Test() {
    engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), library);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    runtime = std::make_unique<engine::Runtime>(library);
    runtime->diagnostics().setSink([](const std::string&) {});
    shell::registerShell(runtime->symbols(), services, settings);
    widgets::registerWidgets(runtime->symbols());
    registerLevel10(runtime->symbols());
}

void Level10Test::TearDown() {
    if (runtime && !expectErrors)
        for (const std::string& e : runtime->diagnostics().errors()) ADD_FAILURE() << "runtime error: " << e;
}

void Level10Test::startLevel() {
    root = shell::startGame(*runtime);
    ASSERT_NE(root, nullptr);
    root->lev = 10;
    root->jumpTo("addlevel");
    advance(10);  // the level host's delay before it creates the room
    ASSERT_NE(dynamic_cast<room::Room*>(root->bgClip.get()), nullptr);
    advance(1);  // the wall's 0 ms delay before the start
    ASSERT_TRUE(room().started());
}

void Level10Test::advance(engine::Millis ms) {
    constexpr engine::Millis kStep = 5;
    for (engine::Millis done = 0; done < ms;) {
        runtime->turn([&] { loop.runPosted(); });
        const engine::Millis step = std::min(kStep, ms - done);
        runtime->advance(step);
        done += step;
    }
    runtime->turn([&] { loop.runPosted(); });
}

room::Room& Level10Test::room() { return *dynamic_cast<room::Room*>(root->bgClip.get()); }

engine::Clip& Level10Test::clip(const std::string& path) {
    engine::Clip* c = room().find(path);
    if (!c) {
        ADD_FAILURE() << "no clip " << path << " in view " << view();
        return room();
    }
    return *c;
}

bool Level10Test::exists(const std::string& path) { return room().find(path) != nullptr; }

bool Level10Test::shown(const std::string& path) {
    engine::Clip* c = room().find(path);
    return c && c->shownOnStage();
}

bool Level10Test::tap(const std::string& path) {
    engine::Clip& c = clip(path);
    const engine::Point p = c.width() > 0 ? c.localToGlobal(c.ownRect().centre()) : c.stageBounds().centre();
    bool within = false;
    for (const engine::Clip* hit = runtime->hitTest(p); hit; hit = hit->parent())
        within = within || hit == &c;
    runtime->pointerMove(p);
    runtime->pointerDown(p);
    runtime->pointerUp(p);
    return within;
}

int Level10Test::interAds() const {
    return static_cast<int>(fakes.adverts.requests().size()) + fakes.adverts.shows();
}

}  // namespace levels::level10::test
