// A level's walkthrough replayed line by line through the whole game, looking at every step of the road
// as a player sees it: each child meant to be pressed can be pressed and says what it is, and whatever
// the room keeps out of sight lies off the stage.
#pragma once

#include <string>
#include <vector>

namespace levels::test {

struct WalkthroughRun {
    bool finished = false;              // every line played
    std::string screen;                 // the root's screen at the end
    int interstitials = 0;              // the interstitial calls on the way, requests and shows
    std::vector<std::string> problems;  // a failed line, and what the player could not press or see
};

WalkthroughRun playWalkthrough(const std::string& script, const std::vector<std::string>& sceneFiles);

}  // namespace levels::test
