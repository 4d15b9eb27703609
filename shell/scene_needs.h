// What the shell addresses in the scene data by name: the root's symbol, its screen labels and the
// children each screen uses. Checked at `--check-scenes`, so scene data the game cannot start on is
// found there instead of in play.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace shell {

// Every name the shell needs that the library lacks, one problem a line; empty when all are there.
std::vector<std::string> checkShellScene(const engine::SceneLibrary& library);

}  // namespace shell
