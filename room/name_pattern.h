// Composed member names of the rooms: a prefix, a number and sometimes a suffix ("pos" 7, "sobj" 3 "_mc"),
// the number cut back out of a touched child's name, and handler keys that carry an item's number.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace room {

struct NamePattern {
    std::string_view prefix;
    std::string_view suffix = {};

    std::string compose(int n) const {
        std::string s(prefix);
        s += std::to_string(n);
        s += suffix;
        return s;
    }
    // The number when `name` is prefix + a decimal number without a leading zero + suffix.
    std::optional<int> parse(std::string_view name) const {
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            return std::nullopt;
        std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (digits.front() == '0') return std::nullopt;
        int n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return n;
    }
};

// A handler key that may carry the item's number (one handler per item in some rooms).
struct Member {
    std::string_view name;
    bool numbered = false;
    std::string_view suffix = {};

    std::string key(int n) const {
        return numbered ? NamePattern{name, suffix}.compose(n) : std::string(name);
    }
};

}  // namespace room
