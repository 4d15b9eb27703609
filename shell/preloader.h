// The loading screen on the root's first frame: holds the game there until its file is loaded and a
// hundred frames have passed, waits one more second, then lets the root play on into the title.
#pragma once

#include "engine/clip.h"

namespace shell {

class PreloaderClass : public engine::Clip {
  public:
    static constexpr int kFull = 100;
    static constexpr engine::Millis kHoldMs = 1000;

    explicit PreloaderClass(const engine::ClipInit& init);

    int loaded() const { return loadedval; }

  private:
    void loadSwf();
    void loadCompleteFun();

    int loadedval = 0;
    int txtPerct = 0;
    bool loadingVar = false;
};

}  // namespace shell
