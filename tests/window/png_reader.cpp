/*
 * Decodes PNG bytes into plain RGBA pixels for tests to compare. decodePng walks the chunks from
 * the signature to IEND, gathering compressed IDAT data as it goes, and inflates it only once the
 * walk is over. It then drops the filter byte in front of each row. Each failing step there
 * returns false with its reason in error, whereas readFile, which fetches the bytes, reports only
 * false.
 */
#include "tests/window/png_reader.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace window_test {

namespace {

// Each high byte is widened before the shift, since a promoted int could overflow at 24 bits. The
// bytes 00 00 01 02 give 258.
std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool decodePng(const std::vector<std::uint8_t>& bytes, Image& image, std::string& error) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) {
        error = "no PNG signature";
        return false;
    }
    std::vector<std::uint8_t> packed;
    bool header = false, end = false;
    for (std::size_t at = 8; !end;) {
        // Twelve bytes are the smallest chunk: length, type and checksum around no data. Testing
        // this first keeps the length read in bounds.
        if (at + 12 > bytes.size()) {
            error = "truncated chunk";
            return false;
        }
        const std::uint32_t length = bigEndian(&bytes[at]);
        if (at + 12 + length > bytes.size()) {
            error = "truncated chunk";
            return false;
        }
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const std::uint8_t* data = &bytes[at + 8];
        // The checksum covers the type and the data but not the length field, hence the start at
        // offset 4 and the extra 4 bytes.
        const uLong crc = crc32(0L, &bytes[at + 4], length + 4);
        if (crc != bigEndian(data + length)) {
            error = "bad checksum in " + type;
            return false;
        }
        if (type == "IHDR") {
            // The length is tested first, so data[8] to data[12] are known to lie inside the
            // chunk.
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) {
                error = "not an 8-bit RGBA image without interlace";
                return false;
            }
            image.width = static_cast<int>(bigEndian(data));
            image.height = static_cast<int>(bigEndian(data + 4));
            header = true;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so the pieces are joined in
            // file order before inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            end = true;
        }
        at += 12 + length;
    }
    if (!header) {
        error = "no IHDR";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // Each row carries one filter byte before its pixels: a 3x2 image has a stride of 12 and
    // inflates to 26 bytes.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(image.height));
    uLongf rawSize = raw.size();
    // Too much data makes uncompress fail; too little shows up only in the size comparison.
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size()) {
        error = "image data does not inflate to the image's size";
        return false;
    }
    image.rgba.clear();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &raw[static_cast<std::size_t>(y) * (stride + 1)];
        if (row[0] != 0) {
            error = "row " + std::to_string(y) + " uses a filter";
            return false;
        }
        image.rgba.insert(image.rgba.end(), row + 1, row + 1 + stride);
    }
    return true;
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace window_test
