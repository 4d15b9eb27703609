// The advert stand-in in the window: where the banner sits, and the interstitial keeping presses from
// the game until a click closes it.
#include "platform/sdl/advert_overlay.h"

#include <gtest/gtest.h>

#include "shell/fakes/event_loop.h"

namespace {

using platform::StandInAdverts;
using platform::sdl::AdvertOverlay;
using platform::sdl::InputAction;
using Kind = InputAction::Kind;

TEST(AdvertOverlay, BannerSitsAtTheBottomCentreInScreenPoints) {
    // 800 x 500 points shown with 1600 x 1000 pixels.
    const platform::sdl::StageView view{1200, 700, 800, 500, 1600, 1000};
    // Two pixels to a point: 320 x 50 becomes 640 x 100, left is (1600 - 640) / 2 = 480 and top is
    // 1000 - 100 = 900. The stage's 1200 x 700 does not enter the sum.
    EXPECT_EQ(platform::sdl::bannerRect(view, 320, 50), (engine::Rect{480, 900, 640, 100}));
}

class Interstitial : public ::testing::Test {
  protected:
    void show() {
        adverts_.requestInterstitial("unit");
        // Virtual time covers the load between the request and the showing, so no test waits for
        // real.
        loop_.advance(StandInAdverts::kLoadMs);
        adverts_.showInterstitial();
        ASSERT_TRUE(overlay_.covering());
    }
    // True means the overlay kept the action from the game. The position is fixed, so tests vary
    // only the kinds and their order.
    bool takes(Kind kind) { return overlay_.takes({kind, {10, 10}}); }

    // Declared in order of need: the adverts are built on the loop and the overlay on the adverts,
    // and they are destroyed the other way round.
    shell::fakes::ManualEventLoop loop_;
    StandInAdverts adverts_{loop_, [](const std::string&) {}};
    AdvertOverlay overlay_{adverts_};
};

TEST_F(Interstitial, PointerReachesTheGameWhileNothingCovers) {
    EXPECT_FALSE(takes(Kind::PointerDown));
    EXPECT_FALSE(takes(Kind::PointerMove));
    EXPECT_FALSE(takes(Kind::PointerUp));
}

TEST_F(Interstitial, AClickOnItClosesItAndNeverReachesTheGame) {
    show();
    EXPECT_TRUE(takes(Kind::PointerMove));
    EXPECT_TRUE(takes(Kind::PointerDown));
    EXPECT_TRUE(overlay_.covering()) << "closes on the release, not the press";
    EXPECT_TRUE(takes(Kind::PointerUp));
    EXPECT_FALSE(overlay_.covering());
    EXPECT_EQ(adverts_.interstitial(), StandInAdverts::Interstitial::None);
    EXPECT_FALSE(takes(Kind::PointerDown));
}

TEST_F(Interstitial, APressTheGameGotBeforeItShowedEndsInTheGame) {
    EXPECT_FALSE(takes(Kind::PointerDown));
    show();  // a solved puzzle shows the advert on press-down
    // Only the release belongs to the game's earlier press; a move in between is already the
    // advert's.
    EXPECT_TRUE(takes(Kind::PointerMove));
    EXPECT_FALSE(takes(Kind::PointerUp)) << "the game must see the release of its press";
    EXPECT_TRUE(overlay_.covering()) << "that release was no click on the advert";
    EXPECT_TRUE(takes(Kind::PointerDown));
    EXPECT_TRUE(takes(Kind::PointerUp));
    EXPECT_FALSE(overlay_.covering());
}

}  // namespace
