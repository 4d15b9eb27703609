// Reads back the PNG files the window writes (8-bit RGBA, no interlace, unfiltered rows), checking
// every chunk's checksum on the way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// False with `error` set when the bytes are not such a PNG.
bool decodePng(const std::vector<std::uint8_t>& bytes, Image& image, std::string& error);
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace window_test
