#include "platform/adverts.h"

#include <gtest/gtest.h>

#include "shell/fakes/event_loop.h"

namespace platform {
namespace {

using Interstitial = StandInAdverts::Interstitial;

// The order of the members matters: adverts uses loop and log, so it is built after them and
// destroyed before them.
struct AdvertsTest : ::testing::Test {
    shell::fakes::ManualEventLoop loop;
    std::vector<std::string> log;
    StandInAdverts adverts{loop, [this](const std::string& line) { log.push_back(line); }};
};

TEST_F(AdvertsTest, BannerStaysShownAndNamesItsUnitOnlyInTheLog) {
    adverts.showBanner("unit-b", 320, 50);
    EXPECT_TRUE(adverts.banner().shown);
    EXPECT_EQ(adverts.banner().width, 320);
    EXPECT_EQ(adverts.banner().height, 50);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("unit-b"), std::string::npos);
}

TEST_F(AdvertsTest, InterstitialIsReadyTwoSecondsOfGameTimeAfterItsRequest) {
    EXPECT_FALSE(adverts.isInterstitialReady());
    // An early show is dropped, not kept for later: the state stays None until a request.
    adverts.showInterstitial();  // nothing to show yet
    EXPECT_EQ(adverts.interstitial(), Interstitial::None);

    adverts.requestInterstitial("unit-i");
    adverts.requestInterstitial("unit-i");  // the running load serves this one too
    EXPECT_EQ(loop.pendingTimers(), 1u);
    // Stops 1 ms short of the load time, so the next millisecond alone makes the advert ready.
    loop.advance(StandInAdverts::kLoadMs - 1);
    EXPECT_EQ(adverts.interstitial(), Interstitial::Loading);
    EXPECT_FALSE(adverts.isInterstitialReady());
    loop.advance(1);
    EXPECT_TRUE(adverts.isInterstitialReady());

    adverts.showInterstitial();
    EXPECT_EQ(adverts.interstitial(), Interstitial::Showing);
    // An advert on screen no longer counts as ready.
    EXPECT_FALSE(adverts.isInterstitialReady());
    adverts.dismiss();
    EXPECT_EQ(adverts.interstitial(), Interstitial::None);

    adverts.requestInterstitial("unit-i");  // a shown advert is used up: the next one loads anew
    EXPECT_EQ(adverts.interstitial(), Interstitial::Loading);
}

TEST(StandInAdverts, GoingAwayWhileLoadingLeavesNoTimerBehind) {
    shell::fakes::ManualEventLoop loop;
    {
        StandInAdverts adverts(loop, [](const std::string&) {});
        // The scope ends with the load still running while the loop lives on; a timer left there
        // could call into a destroyed object.
        adverts.requestInterstitial("unit-i");
    }
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

}  // namespace
}  // namespace platform
