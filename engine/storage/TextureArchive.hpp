#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/Image.hpp"

namespace engine {

/// The four parts of the AES-128 key under which the pictures of the sheets are stored.
using ArchiveKey = std::array<std::uint32_t, 4>;

constexpr const char* TextureArchiveExtension = ".tex";

/// Safe to call from any thread. A failure is logged as one error with the file and the reason.
std::optional<Image> readTextureArchive(const std::string& path, const ArchiveKey& key);

bool writeTextureArchive(const Image& image, const std::string& path, const ArchiveKey& key);

}  // namespace engine
