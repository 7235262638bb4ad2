/*
 * Formats, counts, cuts and splits text. Characters are told apart by their first bytes alone,
 * without checking that the UTF-8 is valid.
 */
#include "engine/base/Text.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

bool startsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    // The first pass, which only measured, used up the arguments, so they are started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::size_t characterCount(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t end = 0; end < text.size(); ++end) {
        // Stops at the start of the character after the last one wanted, so none is cut in half: 2
        // characters of "héllo" are 3 bytes.
        if (startsCharacter(text[end]) && count-- == 0)
            return text.substr(0, end);
    }
    return text;
}

std::string shortened(std::string_view text, std::size_t count) {
    const std::string_view kept = firstCharacters(text, count);
    return kept.size() < text.size() ? std::string(kept) + "..." : std::string(text);
}

// The pieces point into `text`, whose memory must outlive them. "a,,b" gives "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace engine
