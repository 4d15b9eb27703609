// The event a control reacts to, chosen per kind of control by the profile and per table row.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

// Splits a press into its two halves and looks at a flag after each, which tells a control that
// reacts on press-down from one that waits for the click.
class PressEventTest : public AdjustedRoomTest {
  protected:
    // Whether a press-down alone set the flag, and whether the release then did.
    std::pair<bool, bool> downThenUp(const std::string& path, const std::string& flag) {
        press(path);
        const bool onDown = room().isSet(flag);
        runtime().pointerUp(centreOf(clip(path)));
        // Read the pair by its first half: false and then true means a click, while true and true
        // means press-down, since the flag simply stays set through the release.
        return {onDown, room().isSet(flag)};
    }
};

// In each pair of controls one row names Click and the other names no event. The second must still
// follow the generation's press-down, so a row's choice may not spill over to its neighbour.
TEST_F(PressEventTest, ATableRowMayReactOnAClickWhereItsGenerationReactsOnPressDown) {
    startWithProp(10,
                  {{ClueToggle{.frame = 1, .button = "btn", .sets = "used2", .press = engine::Event::Click},
                    ClueToggle{.frame = 1, .button = "key1", .sets = "clue"}}},
                  [](RoomSetup& s) {
                      s.flags.push_back({"used2"});
                      s.flags.push_back({"clue"});
                      s.views[1].things = {Wire("object1", {}, engine::Event::Click), "object2"};
                  });
    toCloseUp();
    EXPECT_EQ(downThenUp("prop.btn", "used2"), std::pair(false, true));
    EXPECT_EQ(downThenUp("prop.key1", "clue"), std::pair(true, true)) << "the generation's own";
    EXPECT_EQ(downThenUp(thing(1), takenFlag(1)), std::pair(false, true));
    EXPECT_EQ(downThenUp(thing(2), takenFlag(2)), std::pair(true, true));
}

// Changes one field of a copy of G10. The copy is static so that the room factory below can use it
// without a capture and it outlives the room.
TEST_F(PressEventTest, AProfileMayChooseTheEventOfClipButtonsApartFromTheOtherButtons) {
    static const Generation clicks = [] {
        Generation g = G10;
        g.press.clipButtons = engine::Event::Click;
        return g;
    }();
    ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(10));
    registerProp(runtime().symbols(), "G10Prop", {{ClueToggle{.frame = 1, .button = "btn", .sets = "clue"}}});
    registerRoom(10, [](const engine::ClipInit& init) {
        RoomSetup s = generationRoomSetup({&G10, 10, "bg1"});
        s.flags.push_back({"clue"});
        // The tables still come from G10; the changed profile reaches the room just through this
        // argument.
        return std::make_shared<Room>(init, clicks, std::move(s));
    });
    startRoom(10);
    toCloseUp();
    EXPECT_EQ(downThenUp("prop.btn", "clue"), std::pair(false, true));
    // A press without a release is enough here, which shows that the back button did not take over
    // the click.
    press(std::string(gen().backButton));
    EXPECT_EQ(view(), "bg1") << "the back button keeps the generation's press-down";
}

}  // namespace
}  // namespace room::test
