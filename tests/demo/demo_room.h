// A two-view room for showing and testing the headless player: a hotspot opens a close-up, where a lamp
// lights 500 ms after a press and a panel slides in over half a second.
#pragma once

#include "engine/clip.h"

namespace demo {

class DemoRoot : public engine::Clip {
  public:
    explicit DemoRoot(const engine::ClipInit& init);

  private:
    void wall();
    void closeup();
};

}  // namespace demo
