// The invariants the headless game checks after every turn and save: each broken on purpose through the
// game's own members, and each reported once, naming what is wrong.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "app/headless_game.h"
#include "app/scene_folder.h"
#include "engine/names.h"
#include "room/room.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace app::test {
namespace {

// Loads the scenes on first use and shares them, read-only, between all the tests here. The
// library is never deleted, so no game can outlive it. The load is checked with EXPECT because an
// ASSERT cannot return from a function that yields a value.
const engine::SceneLibrary& library() {
    static const engine::SceneLibrary* loaded = [] {
        auto* l = new engine::SceneLibrary;
        std::vector<std::string> errors;
        EXPECT_TRUE(loadScenes(findSceneFolder().path, *l, errors)) << (errors.empty() ? "" : errors.front());
        return l;
    }();
    return *loaded;
}

// Each test starts on playPage with an empty error list, so the errors counted afterwards come
// from what the test itself broke.
class Invariants : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<HeadlessGame>(library(), 1, shell::defaultSettings());
        // Keeps the provoked errors out of the test log; errors() still collects them.
        game->runtime().diagnostics().setSink([](const std::string&) {});
        game->start();
        game->runtime().advance(5300);  // the title
        ASSERT_EQ(game->screen(), "playPage");
        ASSERT_TRUE(errors().empty()) << errors().front();
    }
    const std::vector<std::string>& errors() { return game->runtime().diagnostics().errors(); }
    // One turn, after which exactly one broken rule is reported, containing `what`.
    void expectReported(const std::string& what) {
        // The checks run at the end of a turn, so the fault stays unnoticed until time advances.
        game->runtime().advance(1);
        ASSERT_EQ(errors().size(), 1u) << (errors().empty() ? "nothing reported" : errors().back());
        EXPECT_EQ(errors().front().rfind("invariant: ", 0), 0u) << errors().front();
        EXPECT_NE(errors().front().find(what), std::string::npos) << errors().front();
        // The fault is still there during this longer stretch, so a count that stays at 1 shows
        // that a lasting fault is not reported again.
        game->runtime().advance(100);
        EXPECT_EQ(errors().size(), 1u) << "reported again: " << errors().back();
    }
    // The first built level whose room drops the selection after every target press.
    room::Room* startARoom() {
        for (int n = 1; n < shell::kFirstDownloadedLevel; ++n) {
            // Not every level need be built in, and jumping to a missing one would report an error
            // of its own.
            if (!game->runtime().symbols().contains(engine::composeName("escLevel", n))) continue;
            game->root()->lev = n;
            game->root()->jumpTo("addlevel");
            game->runtime().advance(200);
            auto* r = dynamic_cast<room::Room*>(game->room());
            // The bar cases put items 1 and 2 in by hand, so a room with too few items will not
            // do.
            if (r && r->generation().afterTarget == room::AfterTarget::Drop && r->setup().items >= 3)
                return r;
            // Without this the clock of level n would still run when the next level starts its
            // own, and the two-clocks rule would be reported instead of the fault under test.
            game->root()->stopClock(n);  // left here by a jump, not through the options panel
            game->root()->jumpTo("levelpage");
            game->runtime().advance(10);
        }
        return nullptr;
    }
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(Invariants, TwoLevelClocksAtOnce) {
    game->root()->startClock(1);
    game->root()->startClock(2);
    expectReported("the clocks of levels 1, 2 run at once");
}

TEST_F(Invariants, AClockHandleWhoseTimerIsGone) {
    // tId gives a reference, so the handle can be overwritten with a number that belongs to no
    // running timer.
    game->root()->tId(3) = 999;
    expectReported("tId3 names a timer that no longer runs");
}

TEST_F(Invariants, TheRootPlayingOnPastAScreen) {
    game->root()->play();
    expectReported("the root plays on past screen playPage");
}

TEST_F(Invariants, AnotherClipBesideTheRoot) {
    game->runtime().stage().addChild(game->runtime().create("PlayButton", "stray"));
    expectReported("the stage holds 2 clips");
}

// The clip is created but never added to the stage, and the local pointer keeps it alive through
// the turn. The 1000 of its timer is far longer than that turn, so the timer is still pending when
// the check runs.
TEST_F(Invariants, TimersTweensAndListenersOfAClipOffTheStage) {
    auto loose = game->runtime().create("PlayButton", "loose");
    loose->after(1000, [] {});
    loose->tween(engine::TweenProp::X, 10, 1);
    loose->onStage(engine::Event::Move, "follow", [] {});
    game->runtime().advance(1);
    // Stays empty unless exactly three errors came in, which makes every search below fail.
    // Joining them leaves the order of the reports open.
    const std::string all = errors().size() == 3 ? errors()[0] + errors()[1] + errors()[2] : "";
    for (const char* what : {"1 timer(s)", "1 tween(s)", "1 stage listener(s)"})
        EXPECT_NE(all.find(what), std::string::npos) << what << " in " << all;
}

TEST_F(Invariants, ASaveThatDisagreesWithWhatTheRootHolds) {
    game->root()->services().store.set("selectCnt", 7);
    // The flush itself sets off the comparison, so no turn is needed before the error shows.
    game->root()->services().store.flush();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors().front().find("the saved selectCnt reads back as 7 while the game holds 14"),
              std::string::npos)
        << errors().front();
}

TEST_F(Invariants, ASaveReadsBackAsTheGameHoldsItAndTheNextRunFindsIt) {
    game->root()->lev = 14;
    // A fresh game holds selectCnt 14; this raises it to 15 and saves it, and the restarted game
    // must read 15 back.
    game->root()->incFunc();
    EXPECT_TRUE(errors().empty()) << errors().front();
    game->restart();
    EXPECT_EQ(game->root()->selectCnt, 15);
    EXPECT_FALSE(game->quitRequested());
}

TEST_F(Invariants, BrokenBars) {
    struct Case {
        const char* what;
        void (*breakIt)(room::Room&);
    } cases[] = {
        {"is taken above the empty slot 1",
         [](room::Room& r) {
             // Items 1 and 2 take slots 1 and 2; freeing item 1 then leaves a gap below the taken
             // slot 2.
             auto& bar = r.inventory();
             bar.place(1, *bar.findFreeSlot());
             bar.place(2, *bar.findFreeSlot());
             bar.freeSlotOf(1);
         }},
        {"sits in slots 1 and 2",
         [](room::Room& r) {
             auto& bar = r.inventory();
             bar.place(1, *bar.findFreeSlot());
             bar.place(1, *bar.findFreeSlot());
         }},
        {"slot 1 holds item 1, whose slot field names slot 2",
         [](room::Room& r) {
             // The second place moves the item's slot field on to 2, while slot 1 still holds item
             // 1.
             auto& bar = r.inventory();
             bar.place(1, *bar.findFreeSlot());
             bar.place(1, *bar.findFreeSlot());
         }},
        {"slot 4 is empty but names item 2", [](room::Room& r) { r.inventory().place(2, 4); }},
        {"is not in the bar",
         [](room::Room& r) {
             // An item that opens no panel, so that selecting it holds it.
             auto opensPanel = [&r](int item) {
                 for (const room::Panel& p : r.setup().panels)
                     if (p.item == item) return true;
                 return false;
             };
             int plain = 1;
             while (opensPanel(plain)) ++plain;
             r.selectItem(plain);
         }},
    };
    for (const Case& c : cases) {
        // Builds a new game for each case, so a bar broken by one case cannot add errors to the
        // next.
        SetUp();
        room::Room* r = startARoom();
        if (!r) GTEST_SKIP() << "no level built whose room drops the selection";
        ASSERT_TRUE(errors().empty()) << errors().front();
        c.breakIt(*r);
        game->runtime().advance(1);
        // One broken bar can break several rules at once, so the expected text is looked for in
        // all the reports together.
        std::string all;
        for (const std::string& e : errors()) all += e + "\n";
        EXPECT_NE(all.find(c.what), std::string::npos) << c.what << " in:\n" << all;
    }
}

}  // namespace
}  // namespace app::test
