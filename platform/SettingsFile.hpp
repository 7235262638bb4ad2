#pragma once

#include <string>

#include "platform/Settings.hpp"

namespace platform {

/// Overrides those of `settings` that the TOML file names. Throws std::runtime_error with the file, the
/// key and what was expected.
void readSettingsFile(const std::string& path, Settings& settings);

/// The settings that the game ships with, the ones that follow from others still empty.
Settings readShippedSettings();

/// Gives the probe address and the profile folder their defaults where nothing has named them.
void fillDerivedSettings(Settings& settings);

/// Makes the shipped settings those of this run.
void useShippedSettings();

}  // namespace platform
