#include "shell_fixture.h"

#include "engine/scene.h"
#include "stand_in_room.h"

namespace shell::test {

std::vector<std::uint8_t> packageBytes(int level) {
    const std::string text = "package of level " + std::to_string(level);
    return {text.begin(), text.end()};
}

Settings testSettings() {
    Settings s;
    s.bannerID = "banner-unit";
    s.fullID = "interstitial-unit";
    s.gameStorePage = "https://store.test/app?id=game";
    s.makerListing = "https://store.test/dev?id=Brightwold";
    s.siblingStorePage = "https://store.test/app?id=sibling";
    for (int n = 1; n <= kLastLevel; ++n)
        s.walkthroughLinks[static_cast<std::size_t>(n - 1)] = "https://video.test/" + std::to_string(n);
    s.levelServer = "http://levels.test";
    s.packageExtension = ".so";
    for (int n = kFirstDownloadedLevel; n <= kLastLevel; ++n)
        s.levelDigests[static_cast<std::size_t>(n - kFirstDownloadedLevel)] =
            fakes::FakeDigest::digestOf(packageBytes(n));
    return s;
}

void loadShellScenes(engine::SceneLibrary& library, const std::vector<std::string>& extraFiles) {
    std::vector<std::string> files{std::string(PLUMBROOK_SCENE_DIR) + "/shell.json",
                                   std::string(SHELL_TEST_SCENES) + "/stand_in_rooms.json"};
    files.insert(files.end(), extraFiles.begin(), extraFiles.end());
    engine::LoadResult r = engine::loadSceneFiles(files, library);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
}

ShellTest::ShellTest() {
    loadShellScenes(library);
    runtime = std::make_unique<engine::Runtime>(library);
    runtime->diagnostics().setSink([](const std::string&) {});
    registerShell(runtime->symbols(), services, settings);
    registerStandInRooms(runtime->symbols());
}

void ShellTest::TearDown() {
    if (!expectErrors)
        for (const std::string& e : runtime->diagnostics().errors()) ADD_FAILURE() << "runtime error: " << e;
}

void ShellTest::start() {
    root = startGame(*runtime);
    ASSERT_NE(root, nullptr);
}

void ShellTest::startToTitle() {
    start();
    advance(100 * runtime->tickInterval() + 1000 + 2 * runtime->tickInterval());
    ASSERT_EQ(screen(), "playPage");
}

void ShellTest::toLevelSelect() {
    startToTitle();
    tap("play_btn");
    ASSERT_EQ(screen(), "levelpage");
}

void ShellTest::startLevel(int level) {
    // The strip opens on the page of the level chosen last; slide it to the wanted page first.
    const int page = (level + 1) / 2;
    for (int guard = 0; guard < 9; ++guard) {
        const double x = clip("coml.comlevel").x;
        const int shownPage = x == 60 ? 1 : static_cast<int>(-x / 1000) + 1;
        if (shownPage == page) break;
        tap(shownPage > page ? "nextlevel" : "prevlevel");
        advance(1000);
    }
    tap("coml.comlevel.levl" + std::to_string(level));
    ASSERT_EQ(screen(), "addlevel");
    advance(10);
}

void ShellTest::advance(engine::Millis ms) {
    // Small steps, so that what a service posts runs within a few milliseconds, as on the device.
    constexpr engine::Millis kStep = 5;
    for (engine::Millis done = 0; done < ms;) {
        runtime->turn([&] { loop.runPosted(); });
        const engine::Millis step = std::min(kStep, ms - done);
        runtime->advance(step);
        done += step;
    }
    runtime->turn([&] { loop.runPosted(); });
}

engine::Clip& ShellTest::clip(const std::string& path) {
    engine::Clip* c = root->find(path);
    if (!c) {
        ADD_FAILURE() << "no clip " << path << " on screen " << screen();
        return *root;
    }
    return *c;
}

bool ShellTest::shown(const std::string& path) {
    engine::Clip* c = root->find(path);
    return c && c->shownOnStage();
}

void ShellTest::tap(const std::string& path) {
    engine::Clip& c = clip(path);
    ASSERT_TRUE(c.shownOnStage()) << path << " is not shown";
    const engine::Point p = c.width() > 0 ? c.localToGlobal(c.ownRect().centre()) : c.stageBounds().centre();
    bool within = false;
    for (const engine::Clip* hit = runtime->hitTest(p); hit; hit = hit->parent())
        within = within || hit == &c;
    ASSERT_TRUE(within) << "a press on " << path << " would hit "
                        << (runtime->hitTest(p) ? runtime->hitTest(p)->path() : std::string("the stage"));
    runtime->pointerDown(p);
    runtime->pointerUp(p);
}

void ShellTest::back() { runtime->keyDown(engine::Key::Back); }

}  // namespace shell::test
