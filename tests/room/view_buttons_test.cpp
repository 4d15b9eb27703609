// A view's buttons beyond those of the fixed jumps: one wired at the entry only while its condition
// holds, and steps that choose between two ways by the flags.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

using ViewButtonTest = AdjustedRoomTest;

// target2 becomes a switch: on while "used1" is clear, off otherwise.
void addSwitch(RoomSetup& s, Condition wiredWhen) {
    s.flags.push_back({"lit"});
    s.views[1].targets = {"target1"};
    s.views[1].buttons = {{.child = "target2",
                           .key = "switch",
                           .then = {onlyIf(unless("lit"), {set("lit")}, {clear("lit")})},
                           .when = std::move(wiredWhen)}};
}

TEST_F(ViewButtonTest, StepsWithAnOtherwiseTakeOneWayOrTheOther) {
    start(5, [](RoomSetup& s) { addSwitch(s, {}); });
    toCloseUp();
    for (int press = 1; press <= 3; ++press) {
        ASSERT_TRUE(tap("target2"));
        EXPECT_EQ(room().flag("lit"), press % 2) << "press " << press;
    }
}

TEST_F(ViewButtonTest, AButtonIsWiredOnlyWhereItsConditionHeldAtTheEntry) {
    start(5, [](RoomSetup& s) { addSwitch(s, when("th1")); });  // thing 1 taken
    toCloseUp();
    EXPECT_FALSE(clip("target2").handCursor);
    tap("target2");
    EXPECT_EQ(room().flag("lit"), 0);
    room().setFlag(takenFlag(1));
    tap("target2");
    EXPECT_EQ(room().flag("lit"), 0) << "met during the visit: still dead";
    room().gotoView("bg1");
    toCloseUp();
    ASSERT_TRUE(tap("target2"));
    EXPECT_EQ(room().flag("lit"), 1);
}

}  // namespace
}  // namespace room::test
