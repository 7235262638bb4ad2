/*
 * Decides whether a text has the form that a setting or an address needs. The URL checks cut out
 * the authority and then look at its port, and ports and window sides share one strict number
 * parser. Nothing here throws for a malformed text: the answer is false or empty, and the caller
 * words the error.
 */
#include "platform/SettingForms.hpp"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// WindowSizeForm spells out these limits for the user, so the two must change together.
constexpr WindowSize SmallestWindow = {480, 320};
constexpr int LongestWindowSide = 8192;
constexpr int HighestPort = 65535;

bool hasBlanks(std::string_view text) {
    // Control characters count as blanks. Taking the character as unsigned keeps the bytes of
    // UTF-8 letters, which can be negative as char, from counting too.
    return std::ranges::any_of(text, [](unsigned char character) { return character <= ' '; });
}

std::optional<int> numberWithin(std::string_view text, int low, int high) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that is not a digit, so "80a" is caught by the
    // comparison with the end. An empty or overflowing text is an error already.
    if (result.ec != std::errc() || result.ptr != end || number < low || number > high)
        return std::nullopt;
    return number;
}

bool isUrl(std::string_view text, std::string_view scheme) {
    const std::string_view authority = authorityOf(text, scheme);
    if (authority.empty())
        return false;
    // The colons of an IPv6 host lie before its closing bracket.
    const std::size_t colon = authority.find_last_of(":]");
    // "[::1]" ends in the bracket and so has no port, while in "[::1]:80" the last match is the
    // colon before 80.
    if (colon == std::string_view::npos || authority[colon] == ']')
        return true;
    // Refuses ":80", which has no host, and "host:", whose port is empty.
    return colon > 0 && numberWithin(authority.substr(colon + 1), 1, HighestPort);
}

}  // namespace

std::string_view authorityOf(std::string_view url, std::string_view scheme) {
    const std::string prefix = std::string(scheme) + "://";
    if (!url.starts_with(prefix) || hasBlanks(url))
        return {};
    url.remove_prefix(prefix.size());
    return url.substr(0, url.find_first_of("/?#"));
}

bool isServerUrl(std::string_view text) {
    return isUrl(text, "ws");
}

bool isWebUrl(std::string_view text) {
    return isUrl(text, "http") || isUrl(text, "https");
}

bool isMailAddress(std::string_view text) {
    return std::ranges::count(text, '@') == 1 && !text.starts_with('@') && !text.ends_with('@') &&
           !hasBlanks(text);
}

std::optional<WindowSize> parseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    // Only the first x divides the text, so "800x600x2" fails on the height "600x2".
    const auto width = numberWithin(text.substr(0, cross), SmallestWindow.width, LongestWindowSide);
    const auto height = numberWithin(text.substr(cross + 1), SmallestWindow.height, LongestWindowSide);
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

}  // namespace platform
