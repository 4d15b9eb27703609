// A picture of the window saved as a PNG file (8-bit RGBA), for screenshots.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::sdl {

// The bytes of a PNG file (empty when out of memory); `rgba` holds width * height pixels, row by row
// from the top.
std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint8_t> rgba);

// False with `error` set when the file cannot be written.
bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace platform::sdl
