// The symbol game on zoom17: live only when built after the glowing symbol was pressed, solved only in
// the light after the yellow clue, and its number, which arms the chest's lock, shown again at every
// later visit.
#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5Symbols : public Level5Test {
  protected:
    void pressAllFive() {
        for (int k = 1; k <= 5; ++k) ASSERT_TRUE(tap("ppo.s" + std::to_string(k)));
    }
    int keysOn(int frame) {
        int n = 0;
        for (int k = 1; k <= 5; ++k) n += this->frame("ppo.s" + std::to_string(k)) == frame;
        return n;
    }
};

TEST_F(Level5Symbols, KeysBuiltBeforeTheSymbolWasPressedStayDeadUntilTheViewIsEnteredAgain) {
    startLevel();
    setFlags({"gap17", "use2", "gap22"});
    visit("zoom17");
    advance(300);
    tap("ppo.s1");
    EXPECT_EQ(frame("ppo.s1"), 1);
    setFlags({"gap4"});
    advance(300);
    tap("ppo.s1");
    EXPECT_EQ(frame("ppo.s1"), 1) << "the gate was read when the game was built";
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_TRUE(tap("game"));
    advance(300);
    ASSERT_TRUE(tap("ppo.s1"));
    EXPECT_EQ(frame("ppo.s1"), 2);
}

TEST_F(Level5Symbols, TheOrderInTheDarkStaysMarkedWithoutASolveAndTheNextPressStartsAgain) {
    startLevel();
    setFlags({"gap4", "gap17", "use2"});
    visit("zoom36");  // in the dark the overlay lets presses through from here on
    visit("zoom17");
    advance(300);
    const int adverts = interstitials();
    pressAllFive();
    advance(200);
    EXPECT_EQ(keysOn(2), 5);
    EXPECT_EQ(flag("open4"), 0);
    EXPECT_EQ(interstitials(), adverts);
    ASSERT_TRUE(tap("ppo.s1"));
    EXPECT_EQ(keysOn(1), 5);
    // Lit now: the order from the start solves it.
    setFlags({"gap22"});
    pressAllFive();
    EXPECT_EQ(interstitials(), adverts + 1);
    EXPECT_EQ(flag("open4"), 0) << "200 ms after the solve";
    advance(200);
    EXPECT_EQ(flag("open4"), 1);
    EXPECT_EQ(frame("ppo.num"), 2);
    EXPECT_EQ(flag("gap18"), 1);
}

TEST_F(Level5Symbols, TheNumberShowsAtEveryLaterVisitAndArmsTheChestsLockAgain) {
    startLevel();
    setFlags({"gap17", "use2", "open4"});
    visit("zoom36");
    for (int round = 0; round < 2; ++round) {
        room().setFlag("gap18", 0);
        visit("zoom17");
        EXPECT_EQ(frame("ppo.num"), 2);
        EXPECT_EQ(keysOn(2), 5);
        EXPECT_EQ(flag("gap18"), 1);
    }
    visit("zoom18");
    solveDials("puzz5", {8, 6, 4, 2});
    advance(100);
    EXPECT_EQ(flag("open5"), 1);
    EXPECT_EQ(view(), "zoom19");
}

}  // namespace
}  // namespace levels::level05::test
