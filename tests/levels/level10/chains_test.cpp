// Level 10's timed chains: the red buttons and the turning photo, the wheel and the brown pot, the cups,
// and the star chart, with the input blocker up while they run.
#include "tests/levels/level10/road.h"

namespace levels::level10::test {
namespace {

class Level10ChainsTest : public Level10Road {};

TEST_F(Level10ChainsTest, RedButtonOneWaitsForTheHousePhotoThenShowsTheTurningPhoto) {
    playTo(Sofa);
    visit("s2");
    ASSERT_TRUE(tap("redbut1.buttt"));
    EXPECT_EQ(flag("ph12"), 0);
    EXPECT_EQ(frame("redbut1"), 1);
    EXPECT_FALSE(shown("stop_mc"));

    use(1, "hitobj1");
    ASSERT_TRUE(tap("redbut1.buttt"));
    EXPECT_EQ(flag("ph12"), 1);
    EXPECT_TRUE(shown("stop_mc"));
    advance(299);
    EXPECT_EQ(view(), "s2");
    advance(1);
    EXPECT_EQ(view(), "s4");
    EXPECT_TRUE(shown("stop_mc"));
    advance(599);
    EXPECT_EQ(frame("photoframe3"), 2);
    advance(1);
    EXPECT_EQ(frame("photoframe3"), 5);
    EXPECT_EQ(flag("ph14"), 1);
    EXPECT_TRUE(shown("photoframe3.zoomswap"));
    EXPECT_FALSE(shown("stop_mc"));
}

TEST_F(Level10ChainsTest, RedButtonTwoWaitsForTheHousePuzzle) {
    playTo(Sofa);
    visit("s3");
    use(2, "hitobj2");
    ASSERT_TRUE(tap("redbut2.buttt1"));
    EXPECT_EQ(flag("ph13"), 0);
    EXPECT_EQ(frame("redbut2"), 1);
    EXPECT_FALSE(shown("stop_mc"));
}

// The second turn starts from a restore that passes the first turn's end frame, which lowers the
// blocker; the blocker must stay up until the second turn ends, or a back press drops the turn and the
// barn puzzle (with items 5 to 8 behind it) can never be reached.
TEST_F(Level10ChainsTest, TheSecondTurnKeepsTheBlockerUpUntilTheBarnSideShows) {
    playTo(HousePhoto);
    visit("s3");
    use(2, "hitobj2");
    ASSERT_TRUE(tap("redbut2.buttt1"));
    advance(300);
    ASSERT_EQ(view(), "s4");
    EXPECT_EQ(frame("photoframe3"), 4);
    for (engine::Millis t = 0; t < 600; t += 100) {
        EXPECT_TRUE(shown("stop_mc")) << t << " ms into the turn";
        EXPECT_FALSE(tap("backbtn")) << t << " ms into the turn";
        EXPECT_EQ(view(), "s4");
        advance(100);
    }
    EXPECT_EQ(frame("photoframe3"), 6);
    EXPECT_EQ(flag("ph15"), 1);
    EXPECT_FALSE(shown("stop_mc"));
    ASSERT_TRUE(tap("photoframe3.zoomswap1"));
    EXPECT_EQ(view(), "s19");
}

class Level10PhotoRestoreTest : public Level10Road,
                                public ::testing::WithParamInterface<std::pair<Level10Road::Step, int>> {};

// After the house puzzle the photo rests; after the barn puzzle its back stands open.
TEST_P(Level10PhotoRestoreTest, ThePhotoShowsItsStageOnLaterVisits) {
    const auto [after, expected] = GetParam();
    playTo(after);
    visit("s4");
    EXPECT_EQ(frame("photoframe3"), expected);
    EXPECT_FALSE(shown("stop_mc"));
    visit("bg1");
    EXPECT_EQ(frame("photoframe3"), expected);
}

INSTANTIATE_TEST_SUITE_P(AfterEachPuzzle, Level10PhotoRestoreTest,
                         ::testing::Values(std::pair{Level10Road::HousePhoto, 1},
                                           std::pair{Level10Road::BarnPhoto, 7}),
                         [](const auto& info) {
                             return info.param.first == Level10Road::HousePhoto ? "house" : "barn";
                         });

TEST_F(Level10ChainsTest, TheWheelTurnsOnlyWithTheHandleInThePot) {
    playTo(Cat);
    visit("s8");
    ASSERT_TRUE(tap("wheel.wh1"));
    EXPECT_EQ(flag("ph18"), 0);
    EXPECT_EQ(frame("wheel"), 1);
    EXPECT_FALSE(clip("brownpot").isPlaying());
}

TEST_F(Level10ChainsTest, EachTurnOfTheWheelBlocksTheRoomUntilThePotStops) {
    playTo(Cat);
    visit("s8");
    use(11, "hitobj11");
    EXPECT_EQ(frame("brownpot"), 2);
    struct Turn {
        const char* button;
        const char* flag;
        int stopsOn;
    };
    const Turn turns[] = {{"wheel.wh1", "ph18", 8}, {"wheel.wh2", "ph19", 15}, {"wheel.wh3", "ph20", 21}};
    for (const Turn& t : turns) {
        ASSERT_TRUE(tap(t.button));
        EXPECT_EQ(flag(t.flag), 1);
        EXPECT_TRUE(shown("stop_mc")) << t.button;
        EXPECT_FALSE(tap("backbtn"));
        ASSERT_TRUE(advanceUntil([&] { return !shown("stop_mc"); }));
        EXPECT_EQ(frame("brownpot"), t.stopsOn);
        EXPECT_FALSE(clip("brownpot").isPlaying());
    }
    EXPECT_EQ(frame("wheel"), 4);
    // Back in the view later: the pot stands open with its button wired, the wheel on its last frame.
    visit("s8");
    EXPECT_EQ(frame("brownpot"), 21);
    EXPECT_EQ(frame("wheel"), 4);
    EXPECT_FALSE(shown("stop_mc"));
    ASSERT_TRUE(tap("brownpot.botkey"));
    EXPECT_EQ(view(), "s10");
}

TEST_F(Level10ChainsTest, TheJugIsTakenOnlyOnThePotsFarSide) {
    playTo(Cat);
    visit("s8");
    use(11, "hitobj11");
    for (const char* wheel : {"wheel.wh1", "wheel.wh2", "wheel.wh3"}) {
        ASSERT_TRUE(tap(wheel));
        ASSERT_TRUE(advanceUntil([&] { return !shown("stop_mc"); }));
    }
    for (const char* label : {"s8", "s11", "bg1"}) {
        visit(label);
        EXPECT_EQ(frame("brownpot"), 21) << label;
        EXPECT_TRUE(shown("brownpot.object12")) << label;
        EXPECT_FALSE(clip("brownpot.object12").handCursor) << label;
    }
    visit("s12");
    take("brownpot.object12");
    for (const char* label : {"s8", "s11", "bg1"}) {
        visit(label);
        EXPECT_FALSE(shown("brownpot.object12")) << label;
    }
}

TEST_F(Level10ChainsTest, TheCupsFillUnderTheBlockerThenOfferTheSeed) {
    playTo(Pot);
    visit("s11");
    use(12, "hitobj8");
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_EQ(frame("bottcups"), 2);
    advance(299);
    EXPECT_FALSE(tap("backbtn"));
    advance(1);
    EXPECT_EQ(frame("bottcups"), 3);
    EXPECT_FALSE(shown("stop_mc"));
    take("bottcups.object13");
    EXPECT_TRUE(room().inventory().slotOf(13));
}

TEST_F(Level10ChainsTest, TheStarChartSetsItsFourCluesAtEveryRun) {
    playTo(Colours);
    visit("s20");
    solveBandPairs("puzzleb5");
    ASSERT_EQ(view(), "s43");
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(tap("starpuz.hitc")) << "run " << run;
        ASSERT_TRUE(advanceUntil([&] { return frame("starpuz") == 2; }));
        for (const char* clue : {"ph3", "ph4", "ph5", "ph6"})
            EXPECT_EQ(flag(clue), 1) << clue << " run " << run;
        EXPECT_FALSE(clip("starpuz").isPlaying());
    }
}

}  // namespace
}  // namespace levels::level10::test
