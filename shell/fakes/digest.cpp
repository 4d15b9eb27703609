/*
 * Hashes the bytes once per lane and joins the results into the lowercase hex text that
 * matchesSha256() compares with the expected one.
 */
#include "shell/fakes/digest.h"

#include <cctype>

namespace shell::fakes {

std::string FakeDigest::digestOf(std::span<const std::uint8_t> bytes) {
    // Four FNV-1a lanes with different starting points give 256 bits that change with every byte.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint64_t lane = 0; lane < 4; ++lane) {
        std::uint64_t h = 14695981039346656037ull ^ (lane * 0x9e3779b97f4a7c15ull);
        for (std::uint8_t b : bytes) {
            h ^= b;
            h *= 1099511628211ull;
        }
        // Sixteen digits per lane, highest first: shift 60 gives the top four bits, shift 0 the
        // lowest.
        for (int shift = 60; shift >= 0; shift -= 4) hex.push_back(kHex[(h >> shift) & 0xf]);
    }
    return hex;
}

bool FakeDigest::matchesSha256(std::span<const std::uint8_t> bytes, std::string_view expectedHex) const {
    ++checks_;
    const std::string actual = digestOf(bytes);
    if (expectedHex.size() != actual.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Only the expected digit needs lowering; the cast keeps tolower() defined for negative
        // chars.
        if (std::tolower(static_cast<unsigned char>(expectedHex[i])) != actual[i]) return false;
    }
    return true;
}

}  // namespace shell::fakes
