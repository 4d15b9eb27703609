// The build-time settings as CMake generated them.
#include "shell/settings.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(Settings, DefaultsAreCompleteAndWellFormed) {
    const Settings s = defaultSettings();
    // Pointers keep the strings from being copied into the list.
    for (const std::string* id : {&s.bannerID, &s.fullID, &s.appID, &s.rewardedVideoID})
        EXPECT_FALSE(id->empty());
    for (const std::string* link : {&s.gameStorePage, &s.makerListing, &s.siblingStorePage, &s.levelServer}) {
        EXPECT_TRUE(link->starts_with("https://") || link->starts_with("http://")) << *link;
    }
    EXPECT_TRUE(s.gameStorePage.find("?id=") != std::string::npos);
    EXPECT_TRUE(s.makerListing.ends_with("?id=Brightwold")) << s.makerListing;
    EXPECT_NE(s.gameStorePage, s.siblingStorePage);
    // An empty list passes; only links that are present are checked.
    for (const std::string& link : s.walkthroughLinks) EXPECT_TRUE(link.starts_with("http")) << link;
    // The server address and the extension have fixed forms: no slash at the end of the one, a
    // leading dot on the other.
    EXPECT_FALSE(s.levelServer.ends_with('/'));
    EXPECT_TRUE(s.packageExtension.starts_with('.'));
    // A digest may be left empty; otherwise only its length is checked, not its characters.
    for (const std::string& digest : s.levelDigests) {
        EXPECT_TRUE(digest.empty() || digest.size() == 64) << digest;
    }
}

}  // namespace
}  // namespace shell
