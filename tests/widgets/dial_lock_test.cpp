// Dial locks: every member opened from its art's start frames, first without and then with its gate;
// the departures of sol3 and bbbpuz; dials that stay live; leaving before the results.
#include <string>
#include <vector>

#include "engine/names.h"
#include "widget_fixture.h"

namespace widgets::test {
namespace {

struct DialCase {
    const char* widget;  // instance in the fixture room
    int level;
    const char* view;
    std::string prefix;  // dial paths below the widget: prefix + 1 ..
    std::vector<int> code;
    const char* gate;     // null: none
    const char* unlock;   // null: none
    const char* jump;     // the view the room shows after the results; null: stays
    const char* frameOf;  // a room child the results put on `frame`; null: none
    int frame;
    int delay;  // ms from the solve to the results; 0: in the same tap
    bool live;  // the dials still answer after the solve
};

// From the game's lock list: combination, gate and what each lock opens.
const std::vector<DialCase> kCases = {
    {"puzz1", 5, "w_puzz1", "s", {9, 5, 2, 6}, "gap14", "open1", "zoom3", nullptr, 0, 100, false},
    {"puzz2", 5, "w_puzz2", "s", {2, 4, 1, 3}, "gap15", "open2", nullptr, "panel1.obj1", 3, 100, false},
    {"clrpuzz3", 5, "w_clrpuzz3", "s", {1, 3, 2, 4}, "gap16", "open3", "zoom8", nullptr, 0, 100, false},
    {"puzz5", 5, "w_puzz5", "s", {8, 6, 4, 2}, "gap18", "open5", "zoom19", nullptr, 0, 100, false},
    {"agepuz1", 6, "w_agepuz1", "s", {2, 10, 3, 2}, "gap", "open1", "zoom3", nullptr, 0, 100, false},
    {"clrpuz2", 6, "w_clrpuz2", "s", {1, 4, 2, 3}, "gap1", "open2", "zoom6", nullptr, 0, 100, false},
    {"icepuz4", 6, "w_icepuz4", "s", {3, 1, 2}, "gap2", "open4", "zoom9", nullptr, 0, 100, false},
    {"carpuz5", 6, "w_carpuz5", "s", {6, 9, 4, 5}, "gap11", "open5", nullptr, "panel40.obj40", 2, 100, false},
    {"ppuuzz1", 7, "w_ppuuzz1", "s", {3, 1, 2}, "gap", "open1", "zoom3", nullptr, 0, 100, false},
    {"tolby3", 7, "w_tolby3", "s", {20, 15, 12, 2, 25}, "gap9", "open3", "zoom15", nullptr, 0, 100, false},
    {"clrp4", 7, "w_clrp4", "s", {3, 4, 3, 2}, "gap5", "open4", nullptr, "panel9.obj9", 3, 100, false},
    {"pz1", 8, "w_pz1", "s", {4, 1, 3, 2}, "gap", "open1", "zoom3", nullptr, 0, 100, false},
    {"pz2", 8, "w_pz2", "s", {6, 5, 9, 7}, "open2", "open8", nullptr, "panel4.obj4", 2, 100, false},
    {"pz5", 8, "w_pz5", "s", {6, 8, 4, 10}, "gap12", "open5", "zoom23", nullptr, 0, 100, false},
    {"rainbowpuz",
     4,
     "w_sol1",
     "v",
     {7, 6, 3, 9, 5, 8, 4},
     "pan8",
     "open13",
     "zoom5",
     nullptr,
     0,
     300,
     false},
    {"sol2",
     4,
     "w_sol2",
     "toycolor.toycolor1.g",
     {4, 7, 5, 2},
     "pan11",
     "open12",
     "zoom17",
     nullptr,
     0,
     0,
     true},
    {"sol3", 4, "w_sol3", "s", {1, 5, 3, 2, 1}, "pan7", "open11", "zoom15", nullptr, 0, 300, true},
    {"sol4", 4, "w_sol4", "lh", {2, 1, 5, 4, 6}, "pan14", "open10", "zoom16", nullptr, 0, 0, true},
    {"sol5", 4, "w_sol5", "kb", {2, 2, 1, 6}, "pan6", "open9", "zoom7", nullptr, 0, 300, false},
    {"sol6", 4, "w_sol6", "numb.q", {5, 4, 5, 4}, "pan5", "open8", "zoom6", nullptr, 0, 500, false},
    {"sol7", 4, "w_sol7", "cb", {2, 8, 1, 4}, "pan10", "open16", "zoom32", nullptr, 0, 0, true},
    {"sol8", 4, "w_sol8", "gt", {3, 3, 1, 10}, "pan4", "open7", "zoom26", nullptr, 0, 300, false},
    {"sol9", 4, "w_sol9", "bt", {3, 2, 4, 1}, "open4", "open5", "zoom9", nullptr, 0, 0, true},
    {"sol10", 4, "w_sol10", "kb", {2, 10, 10, 2}, "pan2", "open2", "zoom7", nullptr, 0, 300, false},
    {"sol11", 4, "w_sol11", "fkb", {8, 7, 7, 10}, "pan1", "open1", "zoom2", nullptr, 0, 300, false},
};

class DialLocks : public WidgetTest, public ::testing::WithParamInterface<DialCase> {
  protected:
    std::string dial(const DialCase& c, int k) {
        return std::string(c.widget) + "." + engine::composeName(c.prefix, k);
    }
    void setCode(const DialCase& c) {
        for (std::size_t k = 1; k <= c.code.size(); ++k) turnTo(dial(c, static_cast<int>(k)), c.code[k - 1]);
    }
};

TEST_P(DialLocks, OpensOnlyOnATapMadeWhileTheGateHolds) {
    const DialCase& c = GetParam();
    openLevel(c.level);
    enter(c.view);
    advance(1);  // the locks of levels 5 to 8 wire their dials after 0 ms

    // The combination without the gate opens nothing and leaves the dials live.
    setCode(c);
    advance(1000);
    EXPECT_EQ(adverts(), 0);
    if (c.unlock) {
        EXPECT_FALSE(flag(c.unlock));
    }
    EXPECT_EQ(room->currentView(), c.view);
    EXPECT_TRUE(clip(dial(c, 1)).handCursor);

    // Set later, the gate counts only from the next tap, which has to bring the combination back:
    // the lock opens on the last tap of a whole turn of one dial.
    setFlag(c.gate);
    const int positions = clip(dial(c, 2)).totalFrames();
    for (int i = 1; i < positions; ++i) tap(dial(c, 2));
    EXPECT_EQ(adverts(), 0);
    tap(dial(c, 2));
    EXPECT_EQ(adverts(), 1);  // at the solve, or with the results in that same tap
    if (c.delay > 0) {
        EXPECT_EQ(clip(dial(c, 1)).handCursor, c.live);
        advance(c.delay - 1);
        if (c.unlock) {
            EXPECT_FALSE(flag(c.unlock));
        }
        EXPECT_EQ(room->currentView(), c.view);
        advance(1);
    }
    if (c.unlock) {
        EXPECT_TRUE(flag(c.unlock));
    }
    if (c.frameOf) {
        EXPECT_EQ(frame(c.frameOf), c.frame);
    }
    EXPECT_EQ(room->currentView(), c.jump ? c.jump : c.view);
    advance(1000);
    EXPECT_EQ(adverts(), 1);
}

// The members whose results wait for a delay.
class DelayedDialLocks : public DialLocks {};

TEST_P(DelayedDialLocks, LeavingBeforeTheResultsAppliesNone) {
    const DialCase& c = GetParam();
    openLevel(c.level);
    setFlag(c.gate);
    enter(c.view);
    advance(1);
    setCode(c);
    ASSERT_EQ(adverts(), 1);
    enter("bg1");
    advance(1000);
    if (c.unlock) {
        EXPECT_FALSE(flag(c.unlock));
    }
    if (c.frameOf) {
        EXPECT_EQ(frame(c.frameOf), 1);
    }
    EXPECT_EQ(room->currentView(), "bg1");
    EXPECT_EQ(adverts(), 1);  // the advert made at the solve stays made

    // The next visit shows a fresh lock at the art's start frames, which opens again.
    enter(c.view);
    advance(1);
    EXPECT_EQ(frame(dial(c, 1)), 1);
    setCode(c);
    advance(c.delay);
    if (c.unlock) {
        EXPECT_TRUE(flag(c.unlock));
    }
}

void PrintTo(const DialCase& c, std::ostream* os) { *os << c.widget; }

std::vector<DialCase> delayed() {
    std::vector<DialCase> out;
    for (const DialCase& c : kCases)
        if (c.delay > 0) out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Members, DialLocks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.widget); });
INSTANTIATE_TEST_SUITE_P(Members, DelayedDialLocks, ::testing::ValuesIn(delayed()),
                         [](const auto& info) { return std::string(info.param.widget); });

class DialLock : public WidgetTest {};

TEST_F(DialLock, DialsWrapFromTheirLastFaceAndAnswerNothingBeforeTheyAreWired) {
    openLevel(7);
    enter("w_tolby3");
    tap("tolby3.s1");  // the same turn as the entry: not wired yet
    EXPECT_EQ(frame("tolby3.s1"), 1);
    advance(1);
    turnTo("tolby3.s1", 26);
    tap("tolby3.s1");
    EXPECT_EQ(frame("tolby3.s1"), 1);
}

TEST_F(DialLock, APressDuringTheResultDelayFindsTheDialsUnwired) {
    openLevel(5);
    setFlag("gap14");
    enter("w_puzz1");
    advance(1);
    for (auto [k, target] : std::vector<std::pair<int, int>>{{1, 9}, {2, 5}, {3, 2}, {4, 6}})
        turnTo("puzz1.s" + std::to_string(k), target);
    tap("puzz1.s1");
    EXPECT_EQ(frame("puzz1.s1"), 9);
    advance(100);
    EXPECT_TRUE(flag("open1"));
    EXPECT_EQ(adverts(), 1);
}

TEST_F(DialLock, EitherFaceOpensTheFirstAndLastDialOfSol3) {
    for (auto [first, last] : std::vector<std::pair<int, int>>{{1, 1}, {4, 4}, {1, 4}, {4, 1}}) {
        SCOPED_TRACE(std::to_string(first) + " " + std::to_string(last));
        openLevel(4);
        setFlag("pan7");
        enter("w_sol3");
        for (auto [k, target] :
             std::vector<std::pair<int, int>>{{1, first}, {2, 5}, {3, 3}, {4, 2}, {5, last}})
            turnTo("sol3.s" + std::to_string(k), target);
        advance(300);
        EXPECT_TRUE(flag("open11"));
        EXPECT_EQ(room->currentView(), "zoom15");
    }
}

TEST_F(DialLock, Sol3RepeatsItsSolveWhenItsLiveDialsFitAgainDuringTheDelay) {
    openLevel(4);
    setFlag("pan7");
    enter("w_sol3");
    for (auto [k, target] : std::vector<std::pair<int, int>>{{1, 1}, {2, 5}, {3, 3}, {4, 2}, {5, 1}})
        turnTo("sol3.s" + std::to_string(k), target);
    EXPECT_EQ(adverts(), 1);
    advance(100);
    turnTo("sol3.s1", 4);  // 2, 3, 4: the last tap fits again
    EXPECT_EQ(adverts(), 2);
    advance(200);
    EXPECT_TRUE(flag("open11"));
    EXPECT_EQ(room->currentView(), "zoom15");
    advance(1000);
    EXPECT_EQ(adverts(), 2);
}

TEST_F(DialLock, ALiveLockOpenedAgainReleasesItsItemOnlyOnce) {
    openLevel(4);
    giveItem(20);
    setFlag("pan11");
    enter("w_sol2");
    const std::vector<int> code{4, 7, 5, 2};
    for (int round = 1; round <= 2; ++round) {
        enter("w_sol2");
        for (int k = 1; k <= 4; ++k) turnTo("sol2.toycolor.toycolor1.g" + std::to_string(k), code[k - 1]);
        EXPECT_EQ(room->currentView(), "zoom17");
        EXPECT_EQ(adverts(), round);
        EXPECT_FALSE(inBar(20));
    }
}

TEST_F(DialLock, BbbpuzTakesItsCombinationFromTheOrderOfTheClues) {
    openLevel(7);
    enter("w_bbbpuz");
    advance(1);
    // Three clues finished: the fourth dial has no entry to fit, whatever it shows.
    const std::vector<int> order{3, 1, 4, 2};
    for (int k = 1; k <= 3; ++k) room->setFlag("pusharray" + std::to_string(k), order[k - 1]);
    for (int k = 1; k <= 4; ++k) turnTo("bbbpuz.s" + std::to_string(k), order[k - 1]);
    for (int i = 0; i < 4; ++i) tap("bbbpuz.s4");
    EXPECT_EQ(adverts(), 0);
    room->setFlag("pusharray4", 2);
    for (int i = 0; i < 4; ++i) tap("bbbpuz.s4");
    EXPECT_EQ(adverts(), 1);
    advance(100);
    EXPECT_TRUE(flag("open5"));
    EXPECT_EQ(room->currentView(), "zoom21");
}

}  // namespace
}  // namespace widgets::test
