/*
 * Boots the game on scene data, puts a room class under its level's symbol and plays the room by
 * clip paths. A test loads first, then registers its room if the load did not, then starts the
 * level; the look-ups and presses work on the room running at that moment. Paths are resolved
 * below that room, and the stage checks pass on to the free functions shared with the level tests.
 */
#include "tests/room/room_fixture.h"

#include "tests/room/generation_rooms.h"
#include "tests/room/pressables.h"

namespace room::test {

void RoomTest::load(const std::vector<std::string>& files, const std::vector<std::string>& texts) {
    std::vector<std::string> all{app::test::sceneFile("shell.json")};
    for (const std::string& f : files) all.push_back(std::string(ROOM_TEST_SCENES) + "/" + f);
    boot(all, texts);
}

void RoomTest::loadGenerationRoom(int level, const std::function<void(RoomSetup&)>& adjust) {
    for (const GenerationRoom& r : generationRooms())
        if (r.level == level) {
            // The boot comes before the registration, which adds to the symbols of the runtime
            // then in use.
            load({}, {generationRoomJson(r)});
            registerGenerationRoom(runtime().symbols(), r, adjust);
            return;
        }
    // This ends only the helper: a caller that must not go on wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    FAIL() << "no generation room for level " << level;
}

void RoomTest::registerRoom(int level,
                            std::function<std::shared_ptr<engine::Clip>(const engine::ClipInit&)> make) {
    runtime().symbols().add("escLevel" + std::to_string(level), std::move(make));
}

void RoomTest::startRoom(int level) {
    enterLevel(level);
    advance(200);  // the room's own delay before its start, in every generation
}

engine::Clip& RoomTest::clip(const std::string& path) {
    engine::Clip* c = room().find(path);
    if (!c) {
        ADD_FAILURE() << "no clip " << path << " in view " << view();
        // A reference has to be returned, so the room stands in and the test runs on with its
        // failure recorded.
        return room();
    }
    return *c;
}

bool RoomTest::shown(const std::string& path) {
    engine::Clip* c = room().find(path);
    return c && c->shownOnStage();
}

bool RoomTest::tap(const std::string& path) { return tapClip(clip(path)); }

void RoomTest::press(const std::string& path) { runtime().pointerDown(centreOf(clip(path))); }

int RoomTest::interstitials() const {
    const shell::fakes::RecordingAdverts& ads = fakes().adverts;
    return static_cast<int>(ads.requests().size()) + ads.shows() + ads.showsWhileNotReady();
}

engine::Rect RoomTest::stageRect() const { return room::test::stageRect(runtime()); }

bool RoomTest::offStage(const engine::Clip& c) const { return room::test::offStage(runtime(), c); }

void RoomTest::expectPressables(const std::string& where) {
    room::test::expectPressables(runtime(), room(), where);
}

}  // namespace room::test
