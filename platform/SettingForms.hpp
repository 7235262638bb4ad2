#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Settings.hpp"

namespace platform {

constexpr const char* ServerUrlForm = "an address such as ws://example.com:1234/";
constexpr const char* WindowSizeForm = "a size such as 1280x720, from 480x320 to 8192x8192";

/// "host:port" of a URL of that scheme; empty when it is none.
std::string_view authorityOf(std::string_view url, std::string_view scheme);

bool isServerUrl(std::string_view text);
bool isWebUrl(std::string_view text);
bool isMailAddress(std::string_view text);
std::optional<WindowSize> parseWindowSize(std::string_view text);

}  // namespace platform
