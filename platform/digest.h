// SHA-256 through OpenSSL, and the check a downloaded package must pass before it is loaded.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "shell/services.h"

namespace platform {

using Sha256 = std::array<std::uint8_t, 32>;

// nullopt only when OpenSSL cannot hash at all (not installed, out of memory, no default provider).
std::optional<Sha256> sha256(std::span<const std::uint8_t> bytes);

class OpenSslDigest final : public shell::Digest {
  public:
    // Compares in constant time, so how long a check takes says nothing of how close a package came.
    bool matchesSha256(std::span<const std::uint8_t> bytes, std::string_view expectedHex) const override;
};

}  // namespace platform
