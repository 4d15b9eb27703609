// A room with two walls that both start the level: each entry of either runs the start after the
// generation's delay, the first one only setting up the clock and the bar.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/shell.h"
#include "tests/room/room_fixture.h"

namespace room::test {
namespace {

using nlohmann::json;

// Has to agree with the symbol name "escLevel8" in the scene text, because registerRoom builds the
// name it registers from this number.
constexpr int kLevel = 8;

// The JSON library turns a brace list into an object when each element is a pair that starts with
// a string; the origin's two numbers therefore stay an array.
json rect(double w, double h) {
    return {{"shape", "rect"}, {"color", "#556677"}, {"width", w}, {"height", h}, {"origin", {0, 0}}};
}

// The frames are passed as JSON so that a caller can give one number or a first and last frame: 3
// puts the back button on the close-up alone, {1, 3} keeps a clip through all three views.
json place(const std::string& name, const std::string& symbol, json frames, double x, double y) {
    return {{"name", name}, {"symbol", symbol}, {"frames", frames}, {"x", x}, {"y", y}};
}

// Two walls and a close-up under G5's names, each blocker over the whole stage and hidden.
std::string twoWallsJson() {
    json children = json::array({place("back_btn", "TwButton", 3, 20, 600)});
    for (const char* blocker : {"panel_stop_mc", "stop_mc"}) {
        json b = place(blocker, "TwCover", {1, 3}, 0, 0);
        b["visible"] = false;
        children.push_back(b);
    }
    children.push_back(place("storagedevice", "TwBar", {1, 3}, 100, 20));
    for (const char* arrow : {"prev_inv", "phit", "next_inv", "nhit"})
        children.push_back(place(arrow, "TwButton", {1, 3}, 900, 20));
    json bar = json::array();
    // The slots run from x 100 to x 3000, far past the bar's width of 520. The item's clip waits
    // at -2000 in the bar, which itself sits at 100, so it lies at -1900 on the stage, out of
    // sight.
    for (int k = 1; k <= 30; ++k)
        bar.push_back(place("pos" + std::to_string(k), "TwButton", 1, 100.0 * k, 10));
    bar.push_back(place("stobj1", "TwButton", 1, -2000, 10));
    json symbols = {
        {"escLevel8",
         {{"frames", 3},
          {"labels", {{"bg1", 1}, {"bg2", 2}, {"z1", 3}}},
          {"look", rect(1200, 700)},
          {"children", children}}},
        {"TwBar", {{"look", rect(520, 80)}, {"children", bar}}},
        {"TwButton", {{"look", rect(60, 60)}}},
        {"TwCover", {{"look", rect(1200, 700)}}},
    };
    return json{{"symbols", symbols}}.dump();
}

RoomSetup twoWalls(std::vector<std::string> startViews) {
    return {.level = kLevel,
            .items = 1,
            .flags = {{"th1"}},
            .views = {{.label = "bg1", .kind = ViewKind::Main},
                      {.label = "bg2", .kind = ViewKind::Main},
                      {.label = "z1", .parent = "bg2"}},
            .startViews = std::move(startViews)};
}

class StartViewsTest : public RoomTest {
  protected:
    void start(std::vector<std::string> startViews) {
        load({}, {twoWallsJson()});
        // The list is captured by value because the registered factory outlives this call.
        registerRoom(kLevel, [startViews](const engine::ClipInit& init) {
            return std::make_shared<Room>(init, G5, twoWalls(startViews));
        });
        startRoom(kLevel);
    }
    // Shows the blocker, moves to the view and lets the generation's 10 ms pass.
    bool blockerAfterEntering(const std::string& label) {
        // The blocker serves as the probe: a start takes down one that was raised before the
        // entry, so it must go up before the move. True means it still stands after the full 10 ms
        // and no start ran; false means a start took it down.
        clip("stop_mc").visible = true;
        room().gotoView(label);
        advance(9);
        if (!clip("stop_mc").visible) return false;
        advance(1);
        return clip("stop_mc").visible;
    }
};

TEST_F(StartViewsTest, EveryEntryOfEitherWallRunsTheStartAndTheClockStartsOnce) {
    start({"bg1", "bg2"});
    ASSERT_TRUE(room().started());
    // Read after the first start. A later start that set up the clock again would leave another
    // timer id here.
    const engine::TimerId clock = root->tId(kLevel);
    // The room stands on bg1 at first, so every move in this order is a real change of wall.
    for (const char* wall : {"bg2", "bg1", "bg2"}) {
        SCOPED_TRACE(wall);
        EXPECT_FALSE(blockerAfterEntering(wall));
    }
    EXPECT_TRUE(blockerAfterEntering("z1")) << "a close-up starts nothing";
    EXPECT_EQ(root->tId(kLevel), clock);
}

TEST_F(StartViewsTest, WithoutStartViewsOnlyTheFirstWallStarts) {
    start({});
    ASSERT_TRUE(room().started());
    // The blocker stays up on bg2, as an empty list leaves the start to bg1 alone; entering bg1
    // again then takes it down.
    EXPECT_TRUE(blockerAfterEntering("bg2"));
    EXPECT_FALSE(blockerAfterEntering("bg1"));
}

}  // namespace
}  // namespace room::test
