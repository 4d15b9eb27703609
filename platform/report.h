// Where the services' messages for the person running the game go: one line each on stderr.
#pragma once

#include <iostream>
#include <string>

namespace platform {

inline void reportToStderr(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace platform
