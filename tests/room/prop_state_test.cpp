// A prop's state said once: applied at every entry of a view that holds the prop and after a use rule
// that sets a flag it reads, left to a view that says it apart; and a used target hidden again from its
// use flag.
#include <gtest/gtest.h>

#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

class PropStateTest : public AdjustedRoomTest {
  protected:
    void startWith(const std::function<void(RoomSetup&)>& more = {}) {
        start(10, [more](RoomSetup& s) {
            s.flags.push_back({"lit"});
            s.props = {{"prop", {{when("used1"), {propTo("prop", 3)}}, {when("lit"), {propTo("prop", 4)}}}}};
            if (more) more(s);
        });
        toCloseUp();
    }
    void useItemOneOnTargetOne() {
        tap(thing(1));
        tap(itemPath(1));
        ASSERT_TRUE(tap("target1"));
    }
    void reenter() {
        room().goBack();
        toCloseUp();
    }
};

TEST_F(PropStateTest, TheStateFollowsTheRuleAndComesBackAtEveryEntry) {
    startWith();
    EXPECT_EQ(frame("prop"), 1);
    useItemOneOnTargetOne();
    EXPECT_EQ(frame("prop"), 3) << "the rule's flag changes the prop at once";
    reenter();
    EXPECT_EQ(frame("prop"), 3);
    EXPECT_FALSE(clip("target1").visible) << "the used target is hidden again";
    room().setFlag("lit");
    reenter();
    EXPECT_EQ(frame("prop"), 4) << "a later line wins";
}

TEST_F(PropStateTest, ARuleThatMovesThePropItselfKeepsItsOwnFrame) {
    startWith([](RoomSetup& s) { s.useRules.front().effects = {propTo("prop", 2)}; });
    useItemOneOnTargetOne();
    EXPECT_EQ(frame("prop"), 2) << "as an animation's first frame would";
    reenter();
    EXPECT_EQ(frame("prop"), 3);
}

TEST_F(PropStateTest, AViewThatRestoresThePropItselfKeepsItsOwnLines) {
    startWith([](RoomSetup& s) { s.views[1].restore = {{when("lit"), {propTo("prop", 5)}}}; });
    useItemOneOnTargetOne();
    room().setFlag("lit");
    reenter();
    EXPECT_EQ(frame("prop"), 5);
    room().setFlag("lit", 0);
    reenter();
    EXPECT_EQ(frame("prop"), 1) << "no state of the declaration in this view";
}

}  // namespace
}  // namespace room::test
