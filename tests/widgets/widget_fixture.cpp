/*
 * Runs the real shell, widgets and test rooms on fake services, so a test can play a level by
 * pointer and clock. The constructor loads the scenes, registers the symbols and starts the game.
 * openLevel() must then come before the helpers that look inside a room, since it sets the room
 * they share. Taps go through the runtime's hit test and pointer events, and delayed results
 * appear only when a test advances the time. TearDown() turns unexpected runtime errors into
 * failures.
 */
#include "widget_fixture.h"

#include <vector>

#include "fixture_rooms.h"
#include "levels/levels.h"
#include "widgets/register.h"

namespace widgets::test {

std::vector<WidgetRow> everyRow() {
    std::vector<WidgetRow> rows;
    for (const levels::LevelWidgets& w : levels::builtInWidgets())
        for (WidgetRow& r : w.rows()) rows.push_back(std::move(r));
    return rows;
}

// The seed goes to the fakes, whose random source decides what a shuffled board deals.
WidgetTest::WidgetTest(std::uint64_t seed) : fakes(loop, seed), services(fakes.services()) {
    settings.fullID = "interstitial-unit";
    std::vector<std::string> files{std::string(PLUMBROOK_SCENE_DIR) + "/shell.json",
                                   std::string(PLUMBROOK_SCENE_DIR) + "/widgets.json",
                                   std::string(WIDGET_TEST_SCENES) + "/rooms.json"};
    engine::LoadResult r = engine::loadSceneFiles(files, library);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    runtime = std::make_unique<engine::Runtime>(library);
    // The empty sink only keeps messages out of the test output. TearDown() reads the errors from
    // the diagnostics themselves.
    runtime->diagnostics().setSink([](const std::string&) {});
    shell::registerShell(runtime->symbols(), services, settings);
    registerRows(runtime->symbols(), everyRow());
    registerFixtureRooms(runtime->symbols());
    root = shell::startGame(*runtime);
}

void WidgetTest::TearDown() {
    if (!expectErrors)
        for (const std::string& e : runtime->diagnostics().errors()) ADD_FAILURE() << "runtime error: " << e;
}

room::Room& WidgetTest::openLevel(int level) {
    // The level is set before the jump, because the addlevel page is given no other word of which
    // room to build.
    root->lev = level;
    // A new room each time, as a new start of the level gives.
    if (root->currentLabel() == "addlevel") turn([&] { root->jumpTo("levelpage"); });
    turn([&] { root->jumpTo("addlevel"); });
    advance(200);  // the level host's start delay, then the room's own start
    room = dynamic_cast<room::Room*>(root->bgClip.get());
    EXPECT_NE(room, nullptr) << "no room for level " << level;
    return *room;
}

void WidgetTest::enter(const std::string& view) {
    turn([&] { room->gotoView(view); });
}

engine::Clip& WidgetTest::clip(const std::string& path) {
    engine::Clip* c = room->find(path);
    if (!c) {
        ADD_FAILURE() << "no clip '" << path << "' in the room";
        // The room stands in for the missing clip, so the caller still gets a valid reference and
        // the test runs on, already marked as failed.
        return *room;
    }
    return *c;
}

void WidgetTest::tap(const std::string& path) {
    engine::Clip& c = clip(path);
    engine::Point centre = c.stageBounds().centre();
    engine::Clip* hit = runtime->hitTest(centre);
    bool ok = false;
    // Climbs from the clip under the point through its parents, so a hit on a child of the wanted
    // clip counts. A clip lying over it fails the test, though the press is still sent.
    for (engine::Clip* at = hit; at; at = at->parent()) ok = ok || at == &c;
    EXPECT_TRUE(ok) << "a press on '" << path << "' would land on '" << (hit ? hit->path() : "the stage")
                    << "'";
    runtime->pointerDown(centre);
    runtime->pointerUp(centre);
}

void WidgetTest::turnTo(const std::string& path, int target) {
    for (int i = 0; i < 30; ++i) {
        // The dial is looked up afresh on each round, since a tap can solve the lock and take the
        // view away. The limit of 30 taps ends the loop if the target frame never comes.
        engine::Clip* dial = room->find(path);
        if (!dial) return;  // the tap before solved a lock whose results left the view
        if (dial->currentFrame() == target) return;
        tap(path);
    }
    ADD_FAILURE() << path << " never shows frame " << target;
}

int WidgetTest::adverts() const {
    // Requests and shows are added together, so a count of 1 means one call of either kind.
    return static_cast<int>(fakes.adverts.requests().size()) + fakes.adverts.shows();
}

void WidgetTest::giveItem(int item) {
    turn([&] { room->storeItem(item); });
}

}  // namespace widgets::test
