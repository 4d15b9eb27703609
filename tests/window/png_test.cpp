// The screenshot's PNG encoding, read back by an independent reader.
#include "platform/sdl/png.h"

#include <gtest/gtest.h>

#include "tests/window/png_reader.h"

namespace {

TEST(Png, PixelsSurviveTheRoundTrip) {
    const int w = 3, h = 2;
    std::vector<std::uint8_t> rgba;
    // Red runs from 0 to 200 and green from 255 down to 250, so no two pixels are alike and a
    // swapped row or column would show. Alpha alternates between 128 and 255, which catches an
    // encoder that drops it.
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(255 - i), 7,
                                 static_cast<std::uint8_t>(i % 2 ? 255 : 128)});
    const std::vector<std::uint8_t> png = platform::sdl::encodePng(w, h, rgba);
    window_test::Image image;
    std::string error;
    ASSERT_TRUE(window_test::decodePng(png, image, error)) << error;
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    EXPECT_EQ(image.rgba, rgba);
}

// Flipping one bit leaves the file's size unchanged, and CRC-32 detects every single-bit change
// within a chunk.
TEST(Png, ACorruptedByteIsCaught) {
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    std::vector<std::uint8_t> png = platform::sdl::encodePng(4, 4, rgba);
    png[png.size() / 2] ^= 0x01;  // inside the image data
    window_test::Image image;
    std::string error;
    EXPECT_FALSE(window_test::decodePng(png, image, error));
}

}  // namespace
