// Level 12's way out: 1400 ms from the door key's use to the level-complete page, the blocker up all the
// while, the back button and the options button gone from the end frame on, no press changing anything;
// and the options panel opened during the door and closed on the complete page leaves no clock running.
#include <stdexcept>

#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {
namespace {

class Level12Exit : public Level12Test {
  protected:
    void toTheDoorsLock() {
        start();
        given({"use7", "ph22", "n14", "ph49", "ph50"});
        inBar({14});
        visit("s23");
    }
    std::vector<int> flagValues() {
        std::vector<int> values;
        for (const room::FlagDecl& f : room().setup().flags) values.push_back(flag(f.name));
        return values;
    }
    engine::Clip& rootClip(const std::string& path) {
        engine::Clip* c = root->find(path);
        if (!c) throw std::logic_error("no " + path + " on the root");
        return *c;
    }
};

TEST_F(Level12Exit, TheKeyLeadsToTheCompletePageIn1400MsBehindTheBlocker) {
    toTheDoorsLock();
    use(14, "hitobj8");
    engine::Millis t = 0;
    for (; root->currentLabel() == "addlevel" && t < 3000; t += 1) {
        ASSERT_TRUE(shown("stop_mc")) << "at " << t << " ms";
        if (t >= 600) {
            ASSERT_EQ(view(), "s22") << "at " << t << " ms";
            EXPECT_EQ(frame("escapeway"), 13);
            EXPECT_FALSE(shown("backbtn"));
            EXPECT_FALSE(rootClip("options").visible);
        }
        if (t == 700) {
            // Presses land on the blocker.
            const std::vector<int> flags = flagValues();
            EXPECT_FALSE(tap("hita8"));
            EXPECT_FALSE(tap("inventory.obj14"));
            EXPECT_EQ(flagValues(), flags);
            EXPECT_EQ(view(), "s22");
        }
        advance(1);
    }
    EXPECT_EQ(t, 1400);
    EXPECT_EQ(root->currentLabel(), "escapepage");
    EXPECT_EQ(interstitials(), 0) << "the door calls no advert";
}

TEST_F(Level12Exit, OptionsOpenedDuringTheDoorAndClosedOnTheCompletePageLeaveNoClockRunning) {
    toTheDoorsLock();
    advance(7000);
    use(14, "hitobj8");
    advance(300);
    ASSERT_TRUE(tapClip(rootClip("options")));
    advance(1100);
    ASSERT_EQ(root->currentLabel(), "escapepage");
    const int time = root->timeCount(12);
    ASSERT_TRUE(tapClip(rootClip("optionsPanel.closeOp")));
    advance(20'000);
    EXPECT_EQ(root->tId(12), 0u);
    EXPECT_EQ(root->timeCount(12), time);
}

}  // namespace
}  // namespace levels::level12::test
