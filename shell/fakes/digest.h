// A digest check that needs no crypto library: each byte string has one made-up 64-digit "digest",
// given by digestOf(), so a test configures a level with the digest of the bytes it serves.
#pragma once

#include <string>

#include "shell/services.h"

namespace shell::fakes {

class FakeDigest final : public Digest {
  public:
    static std::string digestOf(std::span<const std::uint8_t> bytes);

    bool matchesSha256(std::span<const std::uint8_t> bytes, std::string_view expectedHex) const override;
    int checks() const { return checks_; }

  private:
    mutable int checks_ = 0;
};

}  // namespace shell::fakes
