// Interstitials and the scene clips that carry their own links.
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace shell::test {
namespace {

using AdvertsLinks = ShellTest;

// The first call finds nothing ready, so it asks for an advert and shows none. setReady(true)
// plays its arrival, and the second call shows it. Two requests over three calls mean that a shown
// advert cannot be shown again and has to be asked for anew.
TEST_F(AdvertsLinks, FirstInterstitialOnlyLoadsTheNextShowsWhatHasLoaded) {
    start();
    root->interAdFun();
    EXPECT_EQ(fakes().adverts.shows(), 0);
    EXPECT_EQ(fakes().adverts.requests(), std::vector<std::string>{"interstitial-unit"});
    fakes().adverts.setReady(true);
    root->interAdFun();
    EXPECT_EQ(fakes().adverts.shows(), 1);
    root->interAdFun();  // the shown one is used up
    EXPECT_EQ(fakes().adverts.requests().size(), 2u);
}

TEST_F(AdvertsLinks, LinkClipsWorkWhereverTheArtPlacesThem) {
    startToTitle();
    struct Case {
        const char* symbol;
        const char* press;  // path below the clip, "" for the clip itself
        const char* link;
    };
    const Case cases[] = {
        {"Symbol70_3918", "escape_btn", "https://store.test/dev?id=Brightwold"},
        {"iopfsdf_3920", "", "https://store.test/app?id=game&hl=en"},
        {"rfgethrytgyh_4970", "", "https://store.test/app?id=sibling"},
    };
    for (const Case& c : cases) {
        // Each clip gets the instance name "link", which the tap path below relies on. It is
        // removed at the end of the round, so that the path names a single clip in the next one.
        auto placed = runtime().create(c.symbol, "link");
        placed->setPosition(600, 200);
        runtime().turn([&] { root->addToRoot(placed); });
        fakes().browser.clear();
        // The dot is added just for a child: "link.escape_btn" for the first case, plain "link"
        // for the others.
        tap(std::string("link") + (*c.press ? "." : "") + c.press);
        EXPECT_EQ(fakes().browser.opened(), std::vector<std::string>{c.link}) << c.symbol;
        runtime().turn([&] { placed->removeFromParent(); });
    }
}

}  // namespace
}  // namespace shell::test
