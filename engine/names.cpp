/*
 * Checks the prefix, then builds the number digit by digit, giving nothing at the first character
 * that is not a digit.
 */
#include "engine/names.h"

namespace engine {

std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view digits = name.substr(prefix.size());
    // At most nine digits keeps value below 1,000,000,000, within a 32-bit int; a lone "0" passes.
    if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

}  // namespace engine
