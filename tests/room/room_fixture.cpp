#include "tests/room/room_fixture.h"

#include "engine/scene.h"

namespace room::test {

RoomTest::RoomTest() {
    for (int n = 1; n <= shell::kLastLevel; ++n)
        settings.walkthroughLinks[static_cast<std::size_t>(n - 1)] =
            "https://video.test/" + std::to_string(n);
}

void RoomTest::TearDown() {
    if (runtime && !expectErrors)
        for (const std::string& e : runtime->diagnostics().errors()) ADD_FAILURE() << "runtime error: " << e;
}

void RoomTest::load(const std::vector<std::string>& files, const std::vector<std::string>& texts) {
    std::vector<std::string> all{std::string(PLUMBROOK_SCENE_DIR) + "/shell.json"};
    for (const std::string& f : files) all.push_back(std::string(ROOM_TEST_SCENES) + "/" + f);
    engine::LoadResult r = engine::loadSceneFiles(all, library);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::LoadResult t =
            engine::parseSceneFile("text" + std::to_string(i) + ".json", texts[i], library);
        r.errors.insert(r.errors.end(), t.errors.begin(), t.errors.end());
    }
    if (!texts.empty()) {
        library.validate(r.errors);
        library.layout();
    }
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    runtime = std::make_unique<engine::Runtime>(library);
    runtime->diagnostics().setSink([](const std::string&) {});
    shell::registerShell(runtime->symbols(), services, settings);
}

void RoomTest::registerRoom(int level,
                            std::function<std::shared_ptr<engine::Clip>(const engine::ClipInit&)> make) {
    runtime->symbols().add("escLevel" + std::to_string(level), std::move(make));
}

void RoomTest::startRoom(int level) {
    root = shell::startGame(*runtime);
    ASSERT_NE(root, nullptr);
    root->lev = level;
    root->jumpTo("addlevel");
    advance(10);  // the level host's delay before it creates the room
    ASSERT_NE(dynamic_cast<Room*>(root->bgClip.get()), nullptr);
    advance(200);  // the room's own delay before its start, in every generation
}

void RoomTest::advance(engine::Millis ms) {
    constexpr engine::Millis kStep = 5;
    if (ms == 0) runtime->advance(0);
    for (engine::Millis done = 0; done < ms;) {
        runtime->turn([&] { loop.runPosted(); });
        const engine::Millis step = std::min(kStep, ms - done);
        runtime->advance(step);
        done += step;
    }
    runtime->turn([&] { loop.runPosted(); });
}

Room& RoomTest::room() { return *dynamic_cast<Room*>(root->bgClip.get()); }

engine::Clip& RoomTest::clip(const std::string& path) {
    engine::Clip* c = room().find(path);
    if (!c) {
        ADD_FAILURE() << "no clip " << path << " in view " << view();
        return room();
    }
    return *c;
}

bool RoomTest::shown(const std::string& path) {
    engine::Clip* c = room().find(path);
    return c && c->shownOnStage();
}

engine::Point RoomTest::centreOf(engine::Clip& c) const {
    return c.width() > 0 ? c.localToGlobal(c.ownRect().centre()) : c.stageBounds().centre();
}

bool RoomTest::tap(const std::string& path) {
    engine::Clip& c = clip(path);
    const engine::Point p = centreOf(c);
    bool within = false;
    for (const engine::Clip* hit = runtime->hitTest(p); hit; hit = hit->parent())
        within = within || hit == &c;
    runtime->pointerDown(p);
    runtime->pointerUp(p);
    return within;
}

void RoomTest::press(const std::string& path) { runtime->pointerDown(centreOf(clip(path))); }

}  // namespace room::test
