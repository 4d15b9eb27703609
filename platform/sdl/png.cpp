/*
 * Turns RGBA pixels into the bytes of a PNG in memory and, as a separate step, puts bytes on disk.
 * encodePng lays out the rows, packs them with zlib and wraps the result in chunks; writeFile
 * takes the bytes as they are and knows nothing of the format. The chunk helpers append to the
 * vector they are given, so the order of calls is the order in the file.
 */
#include "platform/sdl/png.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace platform::sdl {

namespace {

// Takes the top byte first whatever the machine's own byte order: 258 becomes 0, 0, 1, 2.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, not the type or the checksum.
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index because the inserts below may move the vector's storage.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Every row starts with its filter type; 0 leaves the row as it is.
    std::vector<std::uint8_t> raw;
    // A 2 by 2 picture has a stride of 8 and takes (8 + 1) * 2 = 18 bytes.
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = rgba.subspan(static_cast<std::size_t>(y) * stride, stride);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    // The worst-case size, so one call has room enough; compress2 then overwrites packedSize with
    // the length really used, which the resize below cuts to.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filters per row, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // next test; left to the destructor it would go unnoticed.
    if (file) file.close();
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace platform::sdl
