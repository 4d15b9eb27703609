/*
 * Boots the game on its scene data with test settings and plays it through simulated time and
 * hit-tested presses. The navigation helpers build on each other: the title leads to the level
 * select, and startLevel needs the level select on screen. Presses by path go through tap, which
 * finds its target with clip. A failed assertion inside a helper ends that helper only, and the
 * test goes on.
 */
#include "shell_fixture.h"

#include "stand_in_room.h"

namespace shell::test {

std::vector<std::uint8_t> packageBytes(int level) {
    const std::string text = "package of level " + std::to_string(level);
    return {text.begin(), text.end()};
}

Settings testSettings() {
    Settings s = app::test::testSettings();
    s.bannerID = "banner-unit";
    s.fullID = "interstitial-unit";
    s.gameStorePage = "https://store.test/app?id=game";
    s.makerListing = "https://store.test/dev?id=Brightwold";
    s.siblingStorePage = "https://store.test/app?id=sibling";
    s.levelServer = "http://levels.test";
    s.packageExtension = ".so";
    // Levels 14 to 18 fill places 0 to 4, each with the digest of the very bytes packageBytes
    // gives for it.
    for (int n = kFirstDownloadedLevel; n <= kLastLevel; ++n)
        s.levelDigests[static_cast<std::size_t>(n - kFirstDownloadedLevel)] =
            fakes::FakeDigest::digestOf(packageBytes(n));
    return s;
}

std::vector<std::string> shellSceneFiles() {
    return {app::test::sceneFile("shell.json"), std::string(SHELL_TEST_SCENES) + "/stand_in_rooms.json"};
}

ShellTest::ShellTest() {
    settings = testSettings();
    boot(shellSceneFiles());
    registerStandInRooms(runtime().symbols());
}

void ShellTest::startToTitle() {
    start();
    // A hundred display frames, the second's wait, and two more ticks of slack for the move to the
    // title to take effect.
    advance(100 * runtime().tickInterval() + 1000 + 2 * runtime().tickInterval());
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
    // The longest way, from page 9 to page 1, takes eight slides; the ninth round only confirms
    // the arrival.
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

// A missing clip records a failure and yields the root, so callers always hold a valid reference.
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
    const engine::Clip* hit = runtime().hitTest(centreOf(c));
    ASSERT_TRUE(reaches(c)) << "a press on " << path << " would hit "
                            << (hit ? hit->path() : std::string("the stage"));
    tapClip(c);
}

void ShellTest::back() { runtime().keyDown(engine::Key::Back); }

}  // namespace shell::test
