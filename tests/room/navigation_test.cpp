// Views, hotspots, fixed jumps and the back stack.
#include <gtest/gtest.h>

#include "tests/room/fixture_room10.h"

namespace room::test {
namespace {

TEST_F(Room10Test, TheFirstCloseUpReturnsToTheWall) {
    EXPECT_EQ(view(), "bg1");
    ASSERT_TRUE(tap("hit1"));
    EXPECT_EQ(view(), "s1");
    EXPECT_EQ(room().backStack(), std::vector<std::string>{"bg1"});
    ASSERT_TRUE(tap("backbtn"));
    EXPECT_EQ(view(), "bg1");
    EXPECT_TRUE(room().backStack().empty());
}

// The way in leaves bg1 and then s1 on the stack, so the way out must show s1 first and bg1
// second.
TEST_F(Room10Test, ACloseUpOfACloseUpReturnsThroughItsParent) {
    tap("hit1");
    ASSERT_TRUE(tap("hita"));
    EXPECT_EQ(view(), "s2");
    tap("backbtn");
    EXPECT_EQ(view(), "s1");
    tap("backbtn");
    EXPECT_EQ(view(), "bg1");
}

// On the way to s2 the stack gains bg1 and then s1. The back press in s3 must use up neither of
// them.
TEST_F(Room10Test, AViewReachedByAJumpReturnsToItsOwnParent) {
    tap("hit1");
    tap("hita");
    ASSERT_TRUE(tap("jumper.go"));
    EXPECT_EQ(view(), "s3");
    tap("backbtn");
    EXPECT_EQ(view(), "bg1") << "s3 returns to its own parent, not to s2 where the jump was";
    // What s1 and s2 pushed stays below, never surfacing: the wall has no back button.
    EXPECT_EQ(room().backStack(), (std::vector<std::string>{"bg1", "s1"}));
}

// No hotspot is pressed for this move, yet back must lead to the wall and not to s2, where the
// call was made.
TEST_F(Room10Test, AJumpByCodeReturnsToTheViewsParent) {
    tap("hit1");
    tap("hita");
    room().gotoView("s4");  // as a solved widget moves the room
    tap("backbtn");
    EXPECT_EQ(view(), "bg1");
}

// The flag is set after the wall has been entered again, so a route fixed at entry would still
// lead to s3.
TEST_F(Room10Test, AHotspotRouteCanDependOnTheFlags) {
    tap("hit2");
    EXPECT_EQ(view(), "s3");
    tap("backbtn");
    room().setFlag("ph3");
    tap("hit2");
    EXPECT_EQ(view(), "s4");
}

TEST_F(Room10Test, BackWithAnEmptyStackDoesNothing) {
    room().goBack();
    EXPECT_EQ(view(), "bg1");
}

// Handlers that piled up over the five visits would each act on the next press: the stack would
// hold bg1 several times, and the arrow would page beyond 1.
TEST_F(Room10Test, ManyEntriesLeaveOneHandlerPerChildAndEvent) {
    for (int i = 0; i < 5; ++i) {
        tap("hit1");
        tap("backbtn");
    }
    ASSERT_TRUE(tap("hit1"));
    EXPECT_EQ(room().backStack().size(), 1u) << "one press opens its view once";
    tap("backbtn");
    room().storeItem(1);
    // One stored item does not turn the next arrow on, so its cover is hidden by hand to let the
    // press reach it.
    clip("next_hit").visible = false;
    ASSERT_TRUE(tap("next_inv"));
    EXPECT_EQ(room().inventory().page(), 1) << "the arrows, wired at every entry, page once per press";
}

// The flag is set before the close-up opens, so the lamp's frame 2 and the hidden hotspot must
// come from the restore at entry and not from a press.
TEST_F(Room10Test, EachViewRestoresItsPropsFromTheFlags) {
    room().setFlag("use1");
    tap("hit1");
    EXPECT_EQ(clip("lamp").currentFrame(), 2);
    EXPECT_FALSE(clip("hitobj1").visible);
    tap("backbtn");
    EXPECT_EQ(clip("lamp").currentFrame(), 2) << "the wall's own copy, built anew and restored";
}

}  // namespace
}  // namespace room::test
