// The star light's and the cupboard's locks: dials that wrap, the star light's gate, one interstitial
// per lock, and what the views show once a lock is open.
#include <gtest/gtest.h>

#include "tests/levels/level01/level1_fixture.h"

namespace levels::level01::test {
namespace {

class Locks : public Level1Test {
  protected:
    // Clicks the dial until it shows the frame (at most one round), or until the lock opens and takes
    // its dials away.
    void turnTo(const std::string& dial, int frame) {
        for (int i = 0; i < 10; ++i) {
            engine::Clip* d = room().find(dial);
            if (!d || d->currentFrame() == frame) return;
            click(dial);
        }
        ADD_FAILURE() << dial << " never showed frame " << frame;
    }
};

TEST_F(Locks, TheStarLightOpensOnlyOnceThePosterHasBeenSeen) {
    open(1);
    turnTo("starLight.star1", 4);
    turnTo("starLight.star3", 3);
    EXPECT_FALSE(room().isSet("d4"));
    EXPECT_EQ(clip("starLight").currentFrame(), 1);

    open(10);
    EXPECT_TRUE(room().isSet("d20"));
    open(1);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(clip("starLight.star" + std::to_string(k)).currentFrame(), 1);
    for (int i = 0; i < 4; ++i) click("starLight.star2");
    turnTo("starLight.star1", 4);
    turnTo("starLight.star3", 3);
    EXPECT_FALSE(room().isSet("d4"));
    // Star 2 wraps from 5 back to 1, and that click opens the light.
    click("starLight.star2");
    EXPECT_TRUE(room().isSet("d4"));
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(clip("starLight").currentFrame(), 2);

    click("starLight.thing10");
    EXPECT_TRUE(room().isSet("temp10"));
    open(1);
    EXPECT_EQ(clip("starLight").currentFrame(), 2);
    EXPECT_FALSE(shown("starLight.thing10"));
    back();
    EXPECT_EQ(clip("starLamp").currentFrame(), 2);
    EXPECT_FALSE(shown("starLamp.triangleShape"));
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(Locks, TheCupboardOpensAtItsCombinationAndOffersItsBlock300msLater) {
    open(11);
    turnTo("cupboard.n1", 3);
    open(11);  // leaving puts the wheels back
    EXPECT_EQ(clip("cupboard.n1").currentFrame(), 1);

    const int code[] = {3, 2, 6, 5, 4};
    for (int k = 1; k <= 5; ++k) turnTo("cupboard.n" + std::to_string(k), code[k - 1]);
    EXPECT_TRUE(room().isSet("d8"));
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(clip("cupboard").currentFrame(), 2);
    advance(299);
    EXPECT_EQ(clip("cupboard").currentFrame(), 2);
    advance(1);
    EXPECT_EQ(clip("cupboard").currentFrame(), 3);
    click("cupboard.thing14");
    EXPECT_TRUE(room().isSet("temp14"));

    for (int view : {14, 11}) {
        open(view);
        EXPECT_EQ(clip("cupboard").currentFrame(), 3) << "zs" << view;
        EXPECT_FALSE(shown("cupboard.pentagon"));
    }
    back();
    EXPECT_EQ(clip("cupboard").currentFrame(), 3);
    EXPECT_FALSE(shown("cupboard.pentagon"));
    EXPECT_EQ(interstitials(), 1);
}

}  // namespace
}  // namespace levels::level01::test
