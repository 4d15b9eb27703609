/*
 * Hashes bytes with libcrypto, whose functions are looked up by name on each call through a
 * short-lived Crypto object. The package check parses the expected hex, opens the library, hashes,
 * then compares; a failure at any of these steps answers false, so a package that could not be
 * checked is refused just like one that differs.
 */
#include "platform/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/shared_library.h"

namespace platform {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Sha256> parseHex(std::string_view hex) {
    Sha256 out{};
    // Two digits a byte, so exactly 64 characters; a prefix or surrounding spaces make it invalid.
    if (hex.size() != out.size() * 2) return std::nullopt;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = hexValue(hex[2 * i]);
        const int low = hexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return out;
}

// libcrypto is opened when something is first hashed, not linked: only a downloaded package ever is,
// and a linked libcrypto keeps well over a megabyte of its pages resident from the start. It is never
// unloaded (the library itself asks for that), so opening it again costs a look-up.
static_assert(OPENSSL_VERSION_MAJOR == 3, "the soname below is OpenSSL 3's");
constexpr const char* kLibcrypto = "libcrypto.so.3";

class Crypto {
  public:
    static std::unique_ptr<Crypto> open() {
        // The reason for a failed opening is dropped; callers learn only that there is no Crypto.
        std::string unused;
        std::unique_ptr<Crypto> c(new Crypto(SharedLibrary::open(kLibcrypto, unused)));
        const SharedLibrary* l = c->library_.get();
        if (!l || !l->find("EVP_MD_CTX_new", c->newContext_) ||
            !l->find("EVP_MD_CTX_free", c->freeContext_) || !l->find("EVP_sha256", c->sha256_) ||
            !l->find("EVP_DigestInit_ex", c->init_) || !l->find("EVP_DigestUpdate", c->update_) ||
            !l->find("EVP_DigestFinal_ex", c->final_) || !l->find("CRYPTO_memcmp", c->memcmp_)) {
            return nullptr;
        }
        return c;
    }

    std::optional<Sha256> sha256(std::span<const std::uint8_t> bytes) const {
        EVP_MD_CTX* ctx = newContext_();
        Sha256 out{};
        unsigned int length = 0;
        // The chain stops at the first step that fails, so a null context is never handed to the
        // digest calls.
        const bool ok = ctx && init_(ctx, sha256_(), nullptr) == 1 &&
                        update_(ctx, bytes.data(), bytes.size()) == 1 &&
                        final_(ctx, out.data(), &length) == 1 && length == out.size();
        // Reached on success and failure alike; EVP_MD_CTX_free accepts null.
        freeContext_(ctx);
        return ok ? std::optional(out) : std::nullopt;
    }

    bool equal(const Sha256& a, const Sha256& b) const { return memcmp_(a.data(), b.data(), a.size()) == 0; }

  private:
    explicit Crypto(std::unique_ptr<SharedLibrary> library) : library_(std::move(library)) {}

    // Kept as long as the pointers below, which lead into it.
    std::unique_ptr<SharedLibrary> library_;
    // decltype takes each signature from the OpenSSL headers without using the function itself, so
    // the program needs no link to libcrypto.
    decltype(&EVP_MD_CTX_new) newContext_ = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext_ = nullptr;
    decltype(&EVP_sha256) sha256_ = nullptr;
    decltype(&EVP_DigestInit_ex) init_ = nullptr;
    decltype(&EVP_DigestUpdate) update_ = nullptr;
    decltype(&EVP_DigestFinal_ex) final_ = nullptr;
    decltype(&CRYPTO_memcmp) memcmp_ = nullptr;
};

}  // namespace

std::optional<Sha256> sha256(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<Crypto> crypto = Crypto::open();
    return crypto ? crypto->sha256(bytes) : std::nullopt;
}

bool OpenSslDigest::matchesSha256(std::span<const std::uint8_t> bytes, std::string_view expectedHex) const {
    const std::optional<Sha256> expected = parseHex(expectedHex);
    // Malformed hex is turned down before libcrypto is opened or anything is hashed.
    if (!expected) return false;
    const std::unique_ptr<Crypto> crypto = Crypto::open();
    if (!crypto) return false;
    const std::optional<Sha256> actual = crypto->sha256(bytes);
    return actual && crypto->equal(*actual, *expected);
}

}  // namespace platform
