/*
 * Drives one headless game of level 4 for the tests: the constructor loads the scenes and the
 * walkthrough once, and `restart` builds a new game and player on them. `playTo` feeds the player
 * walkthrough commands up to a marked line, with `played_` remembering how far this game has come.
 * After that, `tap`, `walk`, `select` and the helpers built on them act on clips through the
 * player, while `flag`, `frame` and `slotOf` read the resulting state. Runtime errors gather in
 * the game's diagnostics and turn into test failures at a restart or at teardown.
 */
#include "tests/levels/level04/level4_fixture.h"

#include <fstream>

#include "app/game.h"
#include "app/scene_folder.h"
#include "shell/settings.h"

namespace levels::level04::test {

namespace {

// The line of the walkthrough marked "#> mark", or 0.
int markedLine(const std::string& file, const std::string& mark) {
    // The whole line must equal the mark, so trailing blanks or a longer name do not match. Lines
    // count from 1, which leaves 0 free to mean not found, also for a file that cannot be opened.
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line == "#> " + mark) return n;
    return 0;
}

}  // namespace

Level4Test::Level4Test() {
    std::vector<std::string> errors;
    // When the scenes do not load, no game is made and `game_` stays null; `failOnRuntimeErrors`
    // and `playTo` test for that.
    if (!app::loadScenes(app::findSceneFolder().path, library_, errors)) {
        for (const std::string& e : errors) ADD_FAILURE() << e;
        return;
    }
    if (!player::loadScript(LEVEL04_WALKTHROUGH, walkthrough_, errors)) ADD_FAILURE() << errors.front();
    restart();
}

void Level4Test::restart() {
    // Errors of the outgoing game must be collected here, before its diagnostics go away with it.
    failOnRuntimeErrors();
    // The player was built on the old game's runtime, so it goes first.
    player_.reset();
    game_ = std::make_unique<app::HeadlessGame>(library_, 1, shell::defaultSettings());
    // An empty sink keeps diagnostics off the output; the errors are still read through
    // `errors()`.
    game_->runtime().diagnostics().setSink([](const std::string&) {});
    game_->start();
    player_ = std::make_unique<player::Player>(game_->runtime(), *game_, out_);
    played_ = 0;
}

void Level4Test::TearDown() { failOnRuntimeErrors(); }

void Level4Test::failOnRuntimeErrors() {
    if (!game_) return;
    for (const std::string& e : game_->runtime().diagnostics().errors())
        ADD_FAILURE() << "runtime error: " << e;
    // Cleared so that a second call on the same game does not report the same errors again.
    game_->runtime().diagnostics().clear();
}

void Level4Test::playTo(const std::string& mark) {
    ASSERT_TRUE(game_);
    const int stop = markedLine(walkthrough_.file, mark);
    ASSERT_GT(stop, 0) << "no line \"#> " << mark << "\" in the walkthrough";
    // `played_` survives between calls, so a later mark continues the same run and a mark already
    // passed plays nothing. A failing command leaves `played_` pointing at itself.
    for (; played_ < walkthrough_.commands.size() && walkthrough_.commands[played_].line < stop; ++played_) {
        const player::Command& c = walkthrough_.commands[played_];
        std::string failure;
        ASSERT_TRUE(player_->execute(c, failure))
            << walkthrough_.file << ":" << c.line << ": " << c.text << "\n  " << failure;
    }
}

bool Level4Test::tap(const std::string& name) {
    std::vector<engine::Clip*> found = player_->shownClips(name);
    // Two shown clips with the same tail are refused rather than guessed between; a longer path
    // tells them apart. ASSERT macros cannot be used in a function returning a value, hence the
    // recorded failure plus false.
    if (found.size() != 1) {
        ADD_FAILURE() << "tap " << name << ": " << found.size() << " shown clips of that name";
        return false;
    }
    std::string failure;
    if (player_->tapClip(*found.front(), failure)) return true;
    ADD_FAILURE() << "tap " << name << ": " << failure;
    return false;
}

bool Level4Test::pressOnly(const std::string& name) {
    std::vector<engine::Clip*> found = player_->shownClips(name);
    if (found.size() != 1 || !player_->reachable(*found.front())) {
        ADD_FAILURE() << "press " << name << ": not one shown clip that a press reaches";
        return false;
    }
    engine::Runtime& rt = game_->runtime();
    const engine::Point at = player_->pressPoint(*found.front());
    // A point at the stage's bottom left corner, one pixel in from the edge, for the release to
    // land off the clip.
    const engine::Point away{1, rt.stageSettings().height - 1};
    rt.pointerMove(at);
    rt.pointerDown(at);
    rt.pointerMove(away);
    rt.pointerUp(away);
    return true;
}

void Level4Test::wait(engine::Millis ms) { game_->runtime().advance(ms); }

void Level4Test::walk(const std::string& wall, const std::vector<std::string>& hotspots) {
    // The guard bounds the climb at six back taps, so a close-up that never reaches a wall ends in
    // the check below instead of looping forever.
    for (int guard = 0; guard < 6 && view() != "bg1" && view() != "bg2"; ++guard)
        ASSERT_TRUE(tap("back_btn")) << "back from " << view();
    if (view() != wall) {
        ASSERT_TRUE(tap(view() == "bg1" ? "next_btn" : "prev_btn"));
    }
    ASSERT_EQ(view(), wall);
    wait(1);
    for (const std::string& h : hotspots) ASSERT_TRUE(tap(h)) << h << " in " << view();
}

void Level4Test::select(int item) {
    const int slot = slotOf(item);
    ASSERT_GT(slot, 0) << "item " << item << " is not in the bar";
    // Five slots to a page, slots from 1 and pages from 0: slot 5 is on page 0, slot 6 on page 1.
    const int page = (slot - 1) / 5;
    for (int guard = 0; guard < 6 && room().inventory().page() < page; ++guard) ASSERT_TRUE(tap("next_inv"));
    for (int guard = 0; guard < 6 && room().inventory().page() > page; ++guard) ASSERT_TRUE(tap("prev_inv"));
    ASSERT_TRUE(tap("storagedevice.obj" + std::to_string(item)));
}

void Level4Test::use(int item, const std::string& target) {
    // A fatal failure inside `select` only returns from `select`; this wrapper stops the caller
    // too, so the target is not tapped without the item in hand.
    ASSERT_NO_FATAL_FAILURE(select(item));
    ASSERT_TRUE(tap(target));
}

void Level4Test::openPanel(int item) {
    ASSERT_NO_FATAL_FAILURE(select(item));
    ASSERT_TRUE(room().panelOpen());
    wait(500);
}

void Level4Test::closePanel(const std::string& close) {
    ASSERT_TRUE(tap(close));
    wait(1000);
}

room::Room& Level4Test::room() {
    auto* r = dynamic_cast<room::Room*>(game_->room());
    // The cast also gives null when the game has no room at all, as on the loading screen after
    // `restart`.
    if (!r) throw std::logic_error("level 4 is not running");
    return *r;
}

engine::Clip& Level4Test::clip(const std::string& name) {
    std::vector<engine::Clip*> found = player_->shownClips(name);
    // Shown clips win; hidden ones are searched only when none is shown, so a test can read the
    // frame of a clip that is out of sight.
    if (found.empty()) found = player_->allClips(name);
    if (found.size() != 1)
        throw std::logic_error(name + ": " + std::to_string(found.size()) + " clips of that name");
    return *found.front();
}

bool Level4Test::shown(const std::string& name) { return !player_->shownClips(name).empty(); }

int Level4Test::flag(const std::string& name) {
    std::optional<int> value = room().lookup(name);
    if (!value) ADD_FAILURE() << "no flag or field '" << name << "'";
    // The failure is recorded and the test goes on with -1, a value that equals neither 0 nor 1 in
    // the checks.
    return value.value_or(-1);
}

int Level4Test::interstitials() {
    const auto& ads = game_->fakes().adverts;
    // Requests, shows and shows tried too early are summed, so any contact with the advert service
    // moves the number. Tests compare it with a count taken earlier, not with a fixed total.
    return static_cast<int>(ads.requests().size()) + ads.shows() + ads.showsWhileNotReady();
}

int Level4Test::slotOf(int item) { return room().inventory().slotOf(item).value_or(0); }

}  // namespace levels::level04::test
