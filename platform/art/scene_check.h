// The scene data held against what the renderer makes of it: every caption or text colour a symbol
// gives that does not read on the fill it is drawn on (its own look, else the look of each parent it is
// placed in), and every placed child that lies in its parent's caption band. Each problem names the
// file, the symbol and the frames.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace platform::art {

std::vector<std::string> checkSceneLooks(const engine::SceneLibrary& library);

}  // namespace platform::art
