#pragma once

#include <string>

namespace platform {

/// Such as "1.0.0".
std::string applicationVersion();

/// Tells apart the builds of one version.
std::string buildCode();

}  // namespace platform
