#include "nature/random_number.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace nature {

std::vector<int> randomNumber::generateRandom(int low, int high) const {
    std::vector<int> pool;
    // 64-bit so that a range spanning most of int neither overflows nor loops.
    for (std::int64_t v = low; v <= high; ++v) pool.push_back(static_cast<int>(v));
    std::vector<int> result;
    result.reserve(pool.size());
    while (!pool.empty()) {
        const double r = source_.next();
        const double last = static_cast<double>(pool.size() - 1);
        // Nearest whole number, halves going up; r < 1 keeps it within the pool.
        auto index = static_cast<std::size_t>(std::floor(r * last + 0.5));
        if (index >= pool.size()) index = pool.size() - 1;  // a source that breaks its [0, 1) promise
        result.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

}  // namespace nature
