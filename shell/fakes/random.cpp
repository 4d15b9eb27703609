#include "shell/fakes/random.h"

namespace shell::fakes {

double SeededRandom::next() {
    // splitmix64: fixed arithmetic, unlike the standard distributions, whose output differs between
    // library implementations.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    ++draws_;
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // 53 bits: always below 1
}

}  // namespace shell::fakes
