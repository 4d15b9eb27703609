// Where the game keeps its progress on this machine.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Looks a variable up in the environment; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// PLUMBROOK_DATA_DIR as given, else $XDG_DATA_HOME/plumbrook, else ~/.local/share/plumbrook.
// Empty, with `error` set, when neither XDG_DATA_HOME nor HOME names an absolute directory.
std::string progressDirectory(const EnvLookup& env, std::string& error);

}  // namespace platform
