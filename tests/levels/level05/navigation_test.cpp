// Navigation: the door's button and its three ways, and the back buttons whose close-ups push another
// view than the one the player came from.
#include <string>
#include <vector>

#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5Navigation : public Level5Test {};

// The hole, zoom32, needs use7 and gg12 set and gap9 unset. The cases try each flag alone, the
// first two together and all three; every one but the pair leads to the lock, zoom35.
TEST_F(Level5Navigation, TheDoorsButtonLeadsToTheHoleOnlyAfterTheCarsRideAndBeforeTheHoleIsDone) {
    struct Case {
        std::vector<const char*> flags;
        const char* leadsTo;
    };
    const Case cases[] = {
        {{}, "zoom35"},       {{"use7"}, "zoom35"},
        {{"gg12"}, "zoom35"}, {{"use7", "gg12"}, "zoom32"},
        {{"gap9"}, "zoom35"}, {{"use7", "gg12", "gap9"}, "zoom35"},
    };
    for (const Case& c : cases) {
        bootGame(1);
        startLevel();
        for (const char* f : c.flags) room().setFlag(f);
        visit("zoom30");
        ASSERT_TRUE(tap("ck"));
        EXPECT_EQ(view(), c.leadsTo) << c.flags.size() << " flags";
    }
}

// Each case taps its way from the wall to a close-up and presses back once. The switch reached
// from the track shows the rule: the player came through zoom25, yet back leads to zoom36.
TEST_F(Level5Navigation, BackButtonsLeadToTheFixedParentWhereverThePlayerCameFrom) {
    struct Case {
        const char* name;
        std::vector<const char*> flags;
        std::vector<std::string> taps;  // from the wall
        const char* view;
        const char* back;
    };
    const Case cases[] = {
        {"the drawer's lock from the table", {}, {"hit1", "ccc"}, "zoom2", "bg1"},
        {"the switch from the lamp corner", {}, {"hit11", "swit1"}, "zoom11", "zoom36"},
        {"the switch from the track", {}, {"hit7", "nan"}, "zoom11", "zoom36"},
        {"the blue panel from the stand", {"gap2", "use2"}, {"hit14", "sky1.tup.symb"}, "zoom15", "bg1"},
        {"the blue panel from the lamp", {"gap2"}, {"hit11", "lig.oo.coin"}, "zoom15", "bg1"},
        {"the door lock from the door", {}, {"hit15", "ck"}, "zoom35", "bg1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bootGame(1);
        startLevel();
        for (const char* f : c.flags) room().setFlag(f);
        // The order matters in the cases with gap2. The wall was entered before the flag was set,
        // so hit14 can still be tapped; toWall then enters it dark, and by now the overlay passes
        // presses.
        visit("zoom36");  // the overlay lets presses through from here on
        toWall();
        for (const std::string& t : c.taps) ASSERT_TRUE(tap(t)) << t;
        ASSERT_EQ(view(), c.view);
        ASSERT_TRUE(tap("back_btn"));
        EXPECT_EQ(view(), c.back);
    }
}

// The button list is shared by the three views, so exists picks out those that the current view
// has. zoom16's button still works with open4 set.
TEST_F(Level5Navigation, TheWidgetsWaysCloseOnceTheyAreSolvedButTheGamesStays) {
    startLevel();
    setFlags({"open1", "open3", "open5", "open6", "gap17", "use2", "gap22", "open4"});
    for (const char* v : {"zoom3", "zoom8", "zoom19"}) {
        visit(v);
        for (const char* b : {"ccc", "ccc1", "ccc6", "toy.gip"})
            if (exists(b)) {
                EXPECT_FALSE(shown(b)) << v << ": " << b;
            }
    }
    visit("zoom16");
    EXPECT_TRUE(tap("game"));
    EXPECT_EQ(view(), "zoom17");
}

}  // namespace
}  // namespace levels::level05::test
