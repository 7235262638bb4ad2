#pragma once

#include <stdexcept>
#include <string>

namespace packer {

/// Stops the packer, and with it the build.
struct ArtError : std::runtime_error {
    ArtError(const std::string& file, const std::string& reason) : runtime_error(file + ": " + reason) {}
};

}  // namespace packer
