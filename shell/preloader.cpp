#include "shell/preloader.h"

namespace shell {

PreloaderClass::PreloaderClass(const engine::ClipInit& init) : engine::Clip(init) {
    onStage(engine::Event::EnterFrame, "loadSwf", [this] { loadSwf(); });
}

void PreloaderClass::loadSwf() {
    // The game ships as one file that is wholly in memory before the first frame, so the loaded share
    // is always complete; the counter still climbs one step a frame, which is the screen's length.
    txtPerct = kFull;
    if (txtPerct > loadedval) ++loadedval;
    if (loadedval >= kFull && txtPerct >= kFull && !loadingVar) {
        loadingVar = true;
        offStage(engine::Event::EnterFrame, "loadSwf");
        after(kHoldMs, [this] { loadCompleteFun(); });
    }
}

void PreloaderClass::loadCompleteFun() {
    // Frame 2 has no script; the root plays through it into the title, which stops it.
    if (engine::Clip* root = parent()) root->gotoAndPlay(2);
}

}  // namespace shell
