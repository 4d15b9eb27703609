// Downloaded levels on the fakes: the order download, digest, load, display and clock; every failure
// leaving the loading indicator up; and nothing arriving on a screen the player has left.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "shell/level_container.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

// The scene the package hands to its host. "TestPkgDisplay" is the symbol kPackage names as its
// display, and "finish_btn" is the name that pkgStart wires and the tests tap, so these must
// agree. The origin of -50, -30 centres the 100 by 60 button on its position.
constexpr const char* kScene = R"json({
  "symbols": {
    "TestPkgDisplay": {
      "look": {"shape": "rect", "color": "#224422", "width": 1000, "height": 500, "origin": [0, 0], "caption": "test level"},
      "children": [{"name": "finish_btn", "symbol": "TestPkgButton", "x": 300, "y": 300}]
    },
    "TestPkgButton": {"look": {"shape": "rect", "color": "#884422", "width": 100, "height": 60, "origin": [-50, -30]}}
  }
})json";

// The package's own state; stop() frees it, so a missed stop shows as a leak under the sanitizers.
struct TestLevel {
    // Borrowed from the host: pkgStop frees the TestLevel but not this.
    const PlumbrookHost* host;
};

// Ends the level in the order hide the options, inc_func, score_func, and changes the page half a
// second later. The delayed step reaches the host through the same TestLevel, which must therefore
// still exist when the timeout fires.
void finish(void* user) {
    const PlumbrookHost* host = static_cast<TestLevel*>(user)->host;
    host->set_options_visible(host->context, 0);
    host->inc_func(host->context);
    host->score_func(host->context, host->level);
    host->set_timeout(
        host->context, 500,
        [](void* u) {
            // The callback is a plain C function pointer, so the lambda can capture nothing and
            // gets its state through the user pointer.
            const PlumbrookHost* h = static_cast<TestLevel*>(u)->host;
            h->jump_to(h->context, "escapepage");
        },
        user);
}

// The returned pointer is the package's state: the host passes it back to pkgStop, which deletes
// it. The press handler receives the same pointer, so it must not run after the stop.
void* pkgStart(const PlumbrookHost* host) {
    auto* level = new TestLevel{host};
    host->set_ophide_visible(host->context, 0);
    host->on_press(host->context, "finish_btn", finish, level);
    return level;
}

void pkgStop(void* level) { delete static_cast<TestLevel*>(level); }

const PlumbrookLevelPackage kPackage{PLUMBROOK_LEVEL_PACKAGE_ABI, pkgStart, pkgStop, kScene,
                                     "TestPkgDisplay"};

class Downloaded : public ShellTest {
  protected:
    // A selectCnt of 19 opens all the tiles, so any downloaded level can be started. Each level is
    // served with its own matching bytes, while the loader answers with the one test package.
    Downloaded() {
        fakes().store.set("selectCnt", 19);
        fakes().loader.setPackage(kPackage);
        for (int n = kFirstDownloadedLevel; n <= kLastLevel; ++n)
            fakes().downloader.serve(url(n), packageBytes(n));
    }
    // Has to equal the address the shell builds from its settings, since the fake downloader's
    // answers are set by address.
    static std::string url(int level) {
        return "http://levels.test/games/tarnwell/level" + std::to_string(level) + ".so";
    }
    bool levelShown() { return root->find("cont_mc.ldr") != nullptr; }
    // Leaves the level host through the options panel's level-select button.
    void leave() {
        tap("options");
        // The panel gets half a second to come in before its button is pressed.
        advance(500);
        tap("optionsPanel.levelSelectBtn");
        ASSERT_EQ(screen(), "levelpage");
        advance(500);
    }
};

TEST_F(Downloaded, AMatchingPackageIsLoadedShownAndTimedByItsOwnClock) {
    const int level = kFirstDownloadedLevel + 2;  // neither the first nor the last
    toLevelSelect();
    startLevel(level);
    // Comparing whole lists shows that there was one request and one load, and that the loader got
    // exactly the bytes served.
    EXPECT_EQ(fakes().downloader.requested(), std::vector<std::string>{url(level)});
    EXPECT_EQ(fakes().loader.loaded(), std::vector<std::vector<std::uint8_t>>{packageBytes(level)});
    ASSERT_TRUE(levelShown());
    EXPECT_FALSE(shown("loader_mc"));
    EXPECT_NE(root->tId(level), 0u);
    EXPECT_FALSE(clip("ophide").visible);
    advance(42'000);
    EXPECT_EQ(root->timeCount(level), 42);
    tap("cont_mc.ldr.finish_btn");
    EXPECT_EQ(root->tId(level), 0u) << "scoreFunc stops the level's clock";
    EXPECT_FALSE(clip("options").visible);
    advance(500);
    ASSERT_EQ(screen(), "escapepage");
    // 5000000 / 42 is 119047.6, and the fraction is dropped.
    EXPECT_EQ(clip("levelscore_txt").text(), "119047");
    EXPECT_EQ(fakes().store.flushed().at("gameScore" + std::to_string(level)), 119047);
    advance(10);
    EXPECT_EQ(fakes().loader.liveModules(), 0) << "leaving the level host unloads the package";
}

// The package ends its level with inc_func and then score_func, as a room's exit clip does.
TEST_F(Downloaded, APackagesEndIsOneSaveWithTheScoreInIt) {
    const int level = kFirstDownloadedLevel;
    // Replaces the 19 set by the fixture, so that finishing this level has a step to make:
    // selectCnt must go up to level + 1.
    fakes().store.set("selectCnt", level);
    toLevelSelect();
    startLevel(level);
    advance(7'000);
    const int flushes = fakes().store.flushes();
    tap("cont_mc.ldr.finish_btn");
    EXPECT_EQ(fakes().store.flushes(), flushes + 1);
    const auto& saved = fakes().store.flushed();
    // The flushed values equal the current ones, so nothing was written after the single flush and
    // left unsaved. The score is 5000000 / 7, cut to 714285.
    EXPECT_EQ(saved, fakes().store.values());
    EXPECT_EQ(saved.at("selectCnt"), level + 1);
    EXPECT_EQ(saved.at("timeCount" + std::to_string(level)), 7);
    EXPECT_EQ(saved.at("gameScore" + std::to_string(level)), 714285);
}

TEST_F(Downloaded, LevelsFourteenToSeventeenSaveBeforeScoringAndEighteenDoesNot) {
    struct Case {
        int level;
        int score;  // 100 s stored from an earlier run, and 20 s more played now
    };
    toLevelSelect();
    for (Case c : {Case{kFirstDownloadedLevel + 1, 50000}, Case{kLastLevel, 41666}}) {
        // Stored after the shell has started, so the running count does not come from here; the
        // ticks below bring it to 120. The two times tell the cases apart: 5000000 / 100 is 50000,
        // the stored time, and 5000000 / 120 is 41666, the running one.
        fakes().store.set("timeCount" + std::to_string(c.level), 100);
        runtime().turn([&] {
            // As a run that read the stored 100 s at start-up and has played 20 s since.
            for (int s = 0; s < 120; ++s) root->timerFunc(c.level);
        });
        startLevel(c.level);
        runtime().turn([&] { root->scoreFunc(c.level); });
        EXPECT_EQ(root->gameScore(c.level), c.score) << "level " << c.level;
        leave();
    }
}

// Every failure says why on the level host, in the player's words, offers to try again, and keeps the
// way out through the options panel.
TEST_F(Downloaded, FailuresSayWhyAndKeepTheWayOut) {
    enum class Fault { Refused, Missing, WrongBytes, Truncated, Unloadable, NoScene };
    const std::string damaged = "The downloaded level is damaged, so it was not started.";
    const std::map<Fault, std::string> told = {
        {Fault::Refused, "There is no connection to the level server."},
        {Fault::Missing, "This level is not on the level server yet."},
        {Fault::WrongBytes, damaged},
        {Fault::Truncated, damaged},
        {Fault::Unloadable, damaged},
        {Fault::NoScene, damaged},
    };
    // All the faults run in one session, so each round has to undo its own fault at the end, or
    // the next one would meet two.
    for (const auto& [fault, message] : told) {
        SCOPED_TRACE(static_cast<int>(fault));
        std::vector<std::uint8_t> bytes = packageBytes(kFirstDownloadedLevel);
        if (fault == Fault::Refused)
            fakes().downloader.fail(url(kFirstDownloadedLevel), "connection refused");
        if (fault == Fault::Missing)
            fakes().downloader.fail(url(kFirstDownloadedLevel), "HTTP 404", DownloadFailure::NotFound);
        // One flipped bit keeps the length, and one dropped byte shortens it. Both have to be
        // stopped by the digest check, before the loader.
        if (fault == Fault::WrongBytes) bytes[3] ^= 0x01;
        if (fault == Fault::Truncated) bytes.pop_back();
        if (fault == Fault::WrongBytes || fault == Fault::Truncated)
            fakes().downloader.serve(url(kFirstDownloadedLevel), bytes);
        // From here on the bytes match their digest, so the fault shows up in the loader itself or
        // in a package without a scene.
        if (fault == Fault::Unloadable) fakes().loader.failWith("not a shared object");
        if (fault == Fault::NoScene)
            fakes().loader.setPackage({PLUMBROOK_LEVEL_PACKAGE_ABI, pkgStart, pkgStop, nullptr, nullptr});
        // The fake's list of loads grows over the rounds, so each round compares with the size
        // before it.
        const std::size_t loadsBefore = fakes().loader.loaded().size();

        // Just the first round has to start the shell. The later ones begin on the title page,
        // where the options panel's menu button left the one before.
        if (root) {
            tap("play_btn");
        } else {
            toLevelSelect();
        }
        startLevel(kFirstDownloadedLevel);
        advance(5'000);
        EXPECT_FALSE(levelShown());
        EXPECT_FALSE(shown("loader_mc"));
        EXPECT_TRUE(shown("download_msg"));
        EXPECT_EQ(clip("download_msg").text(), message);
        EXPECT_TRUE(shown("retry_btn"));
        const bool reachedLoader = fault == Fault::Unloadable || fault == Fault::NoScene;
        EXPECT_EQ(fakes().loader.loaded().size(), loadsBefore + (reachedLoader ? 1 : 0))
            << "checked bytes only";
        // The package without a scene was loaded before it was turned down, so it has to be
        // unloaded again.
        EXPECT_EQ(fakes().loader.liveModules(), 0);
        tap("options");
        advance(500);
        tap("optionsPanel.menuBtn");
        EXPECT_EQ(screen(), "playPage");
        advance(500);

        fakes().downloader.serve(url(kFirstDownloadedLevel), packageBytes(kFirstDownloadedLevel));
        fakes().loader.failWith(std::nullopt);
        fakes().loader.setPackage(kPackage);
    }
}

TEST_F(Downloaded, TryAgainDownloadsOnceMoreAndStartsTheLevel) {
    toLevelSelect();
    // The failure is set before the level starts, because the start requests the download. Serving
    // the address later replaces the failure for the retry.
    fakes().downloader.fail(url(kFirstDownloadedLevel + 1), "connection refused");
    startLevel(kFirstDownloadedLevel + 1);
    advance(100);
    ASSERT_TRUE(shown("retry_btn"));
    fakes().downloader.serve(url(kFirstDownloadedLevel + 1), packageBytes(kFirstDownloadedLevel + 1));
    tap("retry_btn");
    // Checked before time moves on: the press itself brings the loading indicator back and takes
    // the message and button away.
    EXPECT_TRUE(shown("loader_mc"));
    EXPECT_FALSE(shown("download_msg"));
    EXPECT_FALSE(shown("retry_btn"));
    advance(100);
    EXPECT_TRUE(levelShown());
    EXPECT_EQ(fakes().downloader.requested().size(), 2u);
}

TEST_F(Downloaded, ADownloadFinishingAfterThePlayerLeftIsDropped) {
    toLevelSelect();
    // Holding keeps the download under way, so the player can leave in the middle of it.
    fakes().downloader.hold(true);
    startLevel(kLastLevel - 1);
    EXPECT_EQ(fakes().downloader.underWay(), 1u);
    leave();
    EXPECT_EQ(fakes().downloader.cancelled().size(), 1u);
    // The release lets a held download finish. This one was cancelled on leaving, so its bytes
    // must not get as far as the loader.
    fakes().downloader.release();
    advance(100);
    EXPECT_TRUE(fakes().loader.loaded().empty());

    // Starting the level again downloads the package anew.
    fakes().downloader.hold(false);
    startLevel(kLastLevel - 1);
    EXPECT_EQ(fakes().downloader.requested().size(), 2u);
    EXPECT_TRUE(levelShown());
}

// Nothing of a level can be played before its room is shown, so the wait for it is not its time.
TEST_F(Downloaded, PanelClosedDuringTheDownloadStartsNoClockAndTheArrivalStartsOne) {
    toLevelSelect();
    fakes().downloader.hold(true);
    startLevel(kFirstDownloadedLevel + 1);
    tap("options");
    advance(500);
    tap("optionsPanel.closeOp");
    // The panel is closed and the level host is on screen, yet the count stays 0 until the package
    // arrives. A second clock would make the final 3 s into 6.
    advance(2'000);
    EXPECT_EQ(root->timeCount(kFirstDownloadedLevel + 1), 0);
    EXPECT_EQ(root->tId(kFirstDownloadedLevel + 1), 0u);
    fakes().downloader.release();
    advance(3'000);
    ASSERT_TRUE(levelShown());
    EXPECT_EQ(root->timeCount(kFirstDownloadedLevel + 1), 3) << "one clock, from the arrival";
}

TEST_F(Downloaded, AFailedDownloadsWaitIsNoTimeOfTheLevel) {
    toLevelSelect();
    fakes().downloader.fail(url(kFirstDownloadedLevel), "connection refused");
    startLevel(kFirstDownloadedLevel);
    advance(100);
    ASSERT_TRUE(shown("retry_btn"));
    tap("options");
    advance(500);
    tap("optionsPanel.closeOp");
    // A clock started by closing the panel would have counted a minute by now.
    advance(60'000);
    EXPECT_EQ(root->timeCount(kFirstDownloadedLevel), 0);
    leave();
    startLevel(3);
    advance(5'000);
    tap("cont_mc.escLevel3.exit_btn");
    const auto& saved = fakes().store.flushed();
    const std::string first = std::to_string(kFirstDownloadedLevel);
    // This shows that finishing level 3 did save; without it the two missing keys below would
    // prove nothing.
    EXPECT_TRUE(saved.contains("timeCount3"));
    EXPECT_FALSE(saved.contains("timeCount" + first));
    EXPECT_FALSE(saved.contains("gameScore" + first));
}

TEST_F(Downloaded, LeavingARunningPackageStopsAndUnloadsIt) {
    toLevelSelect();
    startLevel(kFirstDownloadedLevel);
    ASSERT_TRUE(levelShown());
    EXPECT_EQ(fakes().loader.liveModules(), 1);
    leave();
    // A little game time passes after the leave before the module count is checked.
    advance(10);
    EXPECT_EQ(fakes().loader.liveModules(), 0);
    EXPECT_EQ(root->tId(kFirstDownloadedLevel), 0u);
}

}  // namespace
}  // namespace shell::test
