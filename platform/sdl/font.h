// Where DejaVu Sans, the placeholder art's one typeface, is installed: looked for at the standard
// Debian path first, which answers without starting fontconfig, then asked of fontconfig.
#pragma once

#include <string>

namespace platform::sdl {

inline constexpr const char* kStandardDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The font file's path, or empty with `error` saying what was looked for and how to get it.
std::string findDejaVuSans(std::string& error);

}  // namespace platform::sdl
