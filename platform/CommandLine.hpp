#pragma once

#include <optional>

#include "platform/Settings.hpp"

namespace platform {

/// The shipped settings, overridden by the file of --settings and then by the other flags. Nothing when
/// --help or --version has been answered instead. Throws std::runtime_error on a bad flag or setting.
std::optional<Settings> settingsFromCommandLine(int argc, const char* const* argv);

}  // namespace platform
