// Composed instance names: a prefix and a number ("pos" + 7), and the number cut back out of a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline std::string composeName(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// The number after `prefix` when `name` is exactly prefix + a decimal number without a leading zero
// ("pos7" -> 7); nothing for "pos", "pos07", "pos7a" or another prefix.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix);

}  // namespace engine
