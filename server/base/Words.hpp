#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvani::server {

constexpr std::size_t LongestWord = 20;

/// The form of user names, table passwords and gift codes: ASCII letters, digits and the underscore.
inline bool isWord(std::string_view text, std::size_t shortest) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return text.size() >= shortest && text.size() <= LongestWord && std::ranges::all_of(text, isAllowed);
}

/// User names and gift codes are compared in this form.
inline std::string lowerCase(std::string text) {
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

}  // namespace korvani::server
