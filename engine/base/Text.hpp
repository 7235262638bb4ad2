#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// printf into a string. The pattern is always one of ours, never outside data.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The number of UTF-8 characters in `text`.
std::size_t characterCount(std::string_view text);

/// The first `count` UTF-8 characters of `text`, or all of it when it is shorter.
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// The first `count` UTF-8 characters of `text`, followed by "..." when they are not all of it.
std::string shortened(std::string_view text, std::size_t count);

/// The pieces between the separators, empty ones too: always at least one.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace engine
