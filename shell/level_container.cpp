#include "shell/level_container.h"

namespace shell {

LevelContainer::~LevelContainer() {
    // Stop and unload the package before the base class destroys the display: the display's handlers
    // only hold pointers into the package's code, and off the stage they are never called again.
    downloaded_.reset();
}

void LevelContainer::startDownloaded(Mainclass& root, int level) {
    downloaded_ = std::make_unique<DownloadedLevel>(root, *this, level);
    downloaded_->begin();
}

void LevelContainer::removedFromStage() {
    // The package itself is stopped only when this clip is destroyed, at the end of the turn, since
    // the package's own code may be what moved the game off the level host.
    if (downloaded_) downloaded_->abandon();
}

}  // namespace shell
