// Getting about level 12: every close-up returns to its own parent however often and however it was
// reached, a lock's jump leaves back leading on from the view it opened, and the wall's start keeps one
// clock, the held item's glow and the blocker of a run begun at the wall's entry.
#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {
namespace {

using Level12Navigation = Level12Test;

TEST_F(Level12Navigation, EachHotspotOpensItsCloseUpAndBackReturnsToTheWall) {
    start();
    const char* const zoomarr[] = {"s1",  "s2",  "s3",  "s43", "s7",  "s9",
                                   "s11", "s13", "s15", "s17", "s19", "s22"};
    for (int round = 0; round < 2; ++round)
        for (int n = 1; n <= 12; ++n) {
            ASSERT_TRUE(tap("hit" + std::to_string(n)));
            EXPECT_EQ(view(), zoomarr[n - 1]) << "hit" << n;
            back();
            EXPECT_EQ(view(), "bg1");
            advance(1);
        }
}

TEST_F(Level12Navigation, CloseUpsOfCloseUpsReturnToTheirParentsHoweverOftenEntered) {
    start();
    struct Case {
        const char* label;
        const char* parent;
    };
    const Case cases[] = {{"s4", "s3"},   {"s8", "s7"},   {"s10", "s9"},  {"s12", "s11"}, {"s14", "s13"},
                          {"s16", "s15"}, {"s18", "s17"}, {"s21", "s22"}, {"s23", "s22"}};
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            visit(c.label);
            back();
            EXPECT_EQ(view(), c.parent) << "back from " << c.label;
            back();
            EXPECT_EQ(view(), "bg1") << "back from " << c.parent;
        }
}

// The stack keeps every label it was given, but its top is always the parent of the view shown.
TEST_F(Level12Navigation, AfterALocksJumpBackLeadsFromItsViewToTheWall) {
    start();
    given({"opennature"});
    visit("s8");
    setDials("puzzled1", {6, 10, 3});
    advance(300);
    ASSERT_TRUE(flag("opennumber"));
    ASSERT_EQ(view(), "s7");
    EXPECT_GE(room().backStack().size(), 3u) << "no label is dropped from the stack";
    EXPECT_EQ(room().backStack().back(), "bg1");
    EXPECT_FALSE(shown("hita2"));
    back();
    EXPECT_EQ(view(), "bg1");
}

TEST_F(Level12Navigation, TheWallsStartRunsOneClockAndKeepsTheHeldItemLit) {
    start();
    given({"ph1", "ph2", "ph3"});
    visit("s2");
    take("bookstand.object1");
    select(1);
    ASSERT_TRUE(clip("inventory.obj1").glow.has_value());
    const engine::TimerId clock = root->tId(12);
    ASSERT_NE(clock, 0);
    for (int n = 0; n < 5; ++n) {
        visit("s2");
        visit("bg1");
    }
    EXPECT_EQ(root->tId(12), clock) << "the clock started once, at the room's first start";
    EXPECT_EQ(room().heldItem(), 1);
    EXPECT_TRUE(clip("inventory.obj1").glow.has_value());
    const int before = root->timeCount(12);
    advance(5000);
    EXPECT_EQ(root->timeCount(12), before + 5);
}

// The runs that a use or the door's handle begins under the blocker, begun in the instant of the wall's
// entry, before the wall's start: their blocker stays up to their end and a back press in their middle
// reaches nothing.
TEST_F(Level12Navigation, TheWallsStartLeavesTheBlockerOfARunBegunAtItsEntry) {
    struct Run {
        std::vector<std::string> flags;
        int item;  // 0: a press on the target
        const char* label;
        const char* target;
        engine::Millis blocked;  // from the use or press to the run's end
        const char* endView;     // where the run leaves the room unblocked; none: the level is over
    };
    const Run runs[] = {
        {{}, 1, "s4", "hitobj1", 300, "s3"},
        {{"use7"}, 0, "s21", "escapeway.exits", 1200, "s21"},
        {{"use7", "ph22", "n14", "ph49", "ph50"}, 14, "s23", "hitobj8", 1400, nullptr},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(std::string(r.label) + " " + r.target);
        start();
        given(r.flags);
        if (r.item) inBar({r.item});
        visit("s1");
        visit(r.label, 0);
        if (r.item)
            use(r.item, r.target);
        else
            ASSERT_TRUE(tap(r.target));
        expectBlockedFor(r.blocked);
        expectRunEndedIn(r.endView);
    }
}

}  // namespace
}  // namespace levels::level12::test
