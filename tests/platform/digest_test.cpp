/*
 * Checks OpenSslDigest::matchesSha256 against known message and digest pairs, then against changed
 * messages and malformed expected strings. Both tests read kVectors, and the second takes its
 * digest from entry 1 by index, so reordering the table changes what it tests.
 */
#include "platform/digest.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The span borrows the string's storage, so a temporary argument stays valid only until the
// calling expression ends.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

const struct {
    std::string message;
    const char* hex;
} kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, MatchesKnownVectors) {
    const OpenSslDigest digest;
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.hex);
        EXPECT_TRUE(digest.matchesSha256(bytesOf(v.message), v.hex));
        // Upper-case hex digits must match as well.
        std::string upper = v.hex;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(digest.matchesSha256(bytesOf(v.message), upper));
    }
}

TEST(Sha256, RejectsOneChangedByteAndMalformedExpectations) {
    const OpenSslDigest digest;
    const std::string abcHex = kVectors[1].hex;
    EXPECT_FALSE(digest.matchesSha256(bytesOf("abd"), abcHex));
    EXPECT_FALSE(digest.matchesSha256(bytesOf("abc "), abcHex));
    // Lengths of 0, 62 and 66 characters, then two strings of the right 64 that contain a non-hex
    // character.
    for (const std::string& expected : {std::string(), abcHex.substr(0, 62), abcHex + "00",
                                        "zz" + abcHex.substr(2), abcHex.substr(0, 63) + " "}) {
        EXPECT_FALSE(digest.matchesSha256(bytesOf("abc"), expected)) << expected;
    }
}

}  // namespace
}  // namespace platform
