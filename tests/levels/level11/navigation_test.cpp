// Where level 11's back button leads from each close-up, also after a lock's jump and through the passage;
// the fixed jumps that stay hidden once used; and the entry restores that put one prop on several frames
// in a row, the last that holds deciding.
#include <gtest/gtest.h>

#include <functional>

#include "tests/levels/level11/level11_fixture.h"

namespace levels::level11::test {
namespace {

class Level11NavigationTest : public Level11Test {
  protected:
    void setFlags(const std::vector<const char*>& names) {
        for (const char* n : names) room().setFlag(n);
    }
    // Enters the view, also the one shown (by way of "s4", which nothing else shows or restores).
    void enter(const std::string& label) {
        if (view() == label) room().gotoView("s4");
        room().gotoView(label);
    }
};

TEST_F(Level11NavigationTest, BackLeadsToEachViewsParentHoweverItWasReached) {
    startLevel();
    struct Case {
        const char* label;
        std::vector<const char*> backs;
    };
    const Case cases[] = {
        {"s9", {"s8", "bg1"}},
        {"s1", {"s10", "bg1"}},
        {"s25", {"s15", "s14", "s1", "s10", "bg1"}},
        {"s20", {"s22", "s1", "s10", "bg1"}},
        {"s13", {"s12", "s1", "s10", "bg1"}},
        {"s24", {"s12", "s1", "s10", "bg1"}},
        {"s16", {"s22", "s1", "s10", "bg1"}},
    };
    for (const Case& c : cases) {
        room().gotoView(c.label);
        for (const char* to : c.backs) {
            ASSERT_NO_FATAL_FAILURE(back());
            EXPECT_EQ(view(), to) << "from " << c.label;
        }
    }
}

// The second wall pushes the close-up of the passage, also when the player came through it from the wall.
TEST_F(Level11NavigationTest, TheSecondWallLeadsBackToThePassageFromEitherSide) {
    startLevel();
    setFlags({"ph5", "use4", "ph6", "ph7"});
    for (const char* side : {"bg1", "s10"}) {
        enter(side);
        advance(1);
        EXPECT_EQ(frame("sec_bg"), 15) << side;
        ASSERT_TRUE(tap("sec_bg.sec_click")) << side;
        ASSERT_EQ(view(), "s1");
        ASSERT_NO_FATAL_FAILURE(back());
        EXPECT_EQ(view(), "s10") << "came from " << side;
    }
}

// Each lock jumps the room to the view it opened; from there back leads to that view's own parent, and the
// jump that led to the lock stays hidden on every later entry.
TEST_F(Level11NavigationTest, AfterALocksJumpBackLeadsOnAndTheJumpToTheLockStaysHidden) {
    startLevel();
    struct Case {
        std::vector<const char*> road;  // views entered on the way, the lock's view last
        std::vector<const char*> gate;
        std::function<void()> solve;
        const char* opened;
        const char* parent;
        const char* jump;
    };
    const Case cases[] = {
        {{"s8", "s9"}, {"ph4"}, [this] { solveLock("puzzlec2", kRodCode); }, "s8", "bg1", "hita1"},
        {{"s1", "s12", "s13"}, {"ph9"}, [this] { solveLock("puzzlec3", kLetterCode); }, "s12", "s1", "hita3"},
        {{"s1", "s14", "s15", "s25"}, {"use6"}, [this] { solveArrowBoard(); }, "s15", "s14", "hita8"},
    };
    for (const Case& c : cases) {
        setFlags(c.gate);
        for (const char* label : c.road) room().gotoView(label);
        ASSERT_NO_FATAL_FAILURE(c.solve());
        ASSERT_EQ(view(), c.opened);
        EXPECT_FALSE(shown(c.jump)) << c.opened;
        ASSERT_NO_FATAL_FAILURE(back());
        EXPECT_EQ(view(), c.parent) << "from " << c.opened;
        for (int visit = 0; visit < 2; ++visit) {
            room().gotoView(c.opened);
            EXPECT_FALSE(shown(c.jump)) << c.opened << ", visit " << visit;
        }
    }
}

TEST_F(Level11NavigationTest, AUsedFixedJumpStaysHiddenOnEveryLaterEntry) {
    startLevel();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"openfish", "s8", "hita1"}, {"openletter", "s12", "hita3"}, {"openarrows", "s15", "hita8"},
        {"use6", "s22", "hita5"},    {"use7", "s22", "hita4"},
    };
    for (const auto& [flagName, label, jump] : cases) {
        room().gotoView(label);
        EXPECT_TRUE(shown(jump)) << jump << " before " << flagName;
        room().setFlag(flagName);
        for (int visit = 0; visit < 2; ++visit) {
            room().gotoView("s1");
            room().gotoView(label);
            EXPECT_FALSE(shown(jump)) << jump << " after " << flagName << ", visit " << visit;
        }
    }
}

TEST_F(Level11NavigationTest, APropOnSeveralFramesInARowEndsOnTheLastThatHolds) {
    struct Case {
        std::vector<const char*> flags;
        const char* prop;
        int frame;
        std::vector<const char*> views;
    };
    const Case cases[] = {
        {{"use5"}, "lettercups", 4, {"s1", "s12", "s22", "s24"}},
        {{"use5", "n11"}, "lettercups", 5, {"s1", "s12", "s22", "s24"}},
        {{"openletter"}, "bulbboxcups", 2, {"s1", "s12", "s22", "s24"}},
        {{"openletter", "n13"}, "bulbboxcups", 3, {"s1", "s12", "s22", "s24"}},
        {{"ph5"}, "phframe", 2, {"bg1", "s43", "s10"}},
        {{"ph5", "use4"}, "phframe", 4, {"bg1", "s43", "s10"}},
        {{"ph5", "use4", "ph6", "ph7"}, "phframe", 6, {"bg1", "s43", "s10"}},
        {{"ph6", "ph7"}, "sec_bg", 15, {"bg1", "s10"}},
        {{"use1"}, "fishtang", 5, {"bg1", "s5", "s10"}},
        {{"openfish"}, "rodboxx", 2, {"bg1", "s8"}},
        {{"openarrows"}, "keysbox", 2, {"s1", "s14", "s15", "s22"}},
        {{"use6"}, "bulbss", 3, {"s1", "s16", "s22"}},
        {{"use6", "use7"}, "escapeway", 4, {"s1", "s21", "s22"}},
    };
    for (const Case& c : cases) {
        bootGame();
        startLevel();
        setFlags(c.flags);
        for (const char* label : c.views) {
            enter(label);
            EXPECT_EQ(frame(c.prop), c.frame) << c.prop << " in " << label;
        }
    }
}

}  // namespace
}  // namespace levels::level11::test
