#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: premultiplied RGBA, top row first.
struct Image {
    static constexpr std::size_t PixelBytes = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Decodes a PNG or a JPEG. One whose header claims a side longer than `maxSide` is refused unread.
std::optional<Image> decodeImage(std::string_view bytes, int maxSide);

bool savePng(const Image& image, const std::string& path);

}  // namespace engine
