/*
 * Records banners and counts shows; a successful show clears ready_, so another needs
 * setReady(true) first.
 */
#include "shell/fakes/adverts.h"

namespace shell::fakes {

void RecordingAdverts::showBanner(const std::string& unitId, int width, int height) {
    banners_.push_back(Banner{unitId, width, height});
}

void RecordingAdverts::showInterstitial() {
    if (!ready_) {
        ++showsNotReady_;
        return;
    }
    ++shows_;
    ready_ = false;
}

}  // namespace shell::fakes
