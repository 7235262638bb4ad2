/*
 * Decodes PNG and JPEG bytes into premultiplied pixels and saves such pixels as PNG. Decoding
 * first finds the type and size in the bytes itself, so that an oversized picture is refused
 * before SDL_image sees it, and the decoder is then told to use that same type.
 */
#include "engine/storage/Image.hpp"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    const char* type;
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Header> pngHeader(std::string_view bytes) {
    // Eight bytes of signature and four of chunk length put the type at 12, the width at 16 and
    // the height at 20, so 24 bytes are enough.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Header{"PNG", bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

bool startsJpegFrame(std::uint32_t marker) {
    // The three exceptions lie within the range but do not start a frame, so no size follows them.
    return marker >= 0xffc0 && marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
}

bool hasJpegLength(std::uint32_t marker) {
    // D0 to D9 carry no length, and after DA the coded picture data begins, so the walk cannot
    // step over them.
    return marker >= 0xffc0 && (marker < 0xffd0 || marker > 0xffda);
}

std::optional<Header> jpegHeader(std::string_view bytes) {
    constexpr std::uint32_t Filler = 0xffff;
    constexpr std::size_t FrameStartBytes = 9;
    // Begins after the two-byte start marker. The nine bytes are marker 2, length 2, precision 1,
    // height 2 and width 2, so the reads below stay within `bytes`.
    for (std::size_t at = 2; at + FrameStartBytes <= bytes.size();) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (startsJpegFrame(marker))
            return Header{"JPG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // The decoder would skip such bytes, and might then find another frame than we do.
        if (!hasJpegLength(marker))
            break;
        // The length counts its own two bytes but not the marker: a segment of length 16 at offset
        // 2 leads to offset 20. A filler byte advances by one, so that FF FF C0 is next read as
        // FFC0.
        at += marker == Filler ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<Header> readHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return pngHeader(bytes);
    if (bytes.starts_with("\xff\xd8"))
        return jpegHeader(bytes);
    return std::nullopt;
}

/// Replaces each red, green and blue value with `convert(value, alpha)`.
void convertColours(std::vector<std::uint8_t>& pixels, int (*convert)(int, int)) {
    for (std::size_t at = 0; at < pixels.size(); at += Image::PixelBytes) {
        for (std::size_t channel = at; channel < at + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>(convert(pixels[channel], pixels[at + 3]));
    }
}

int premultiplied(int value, int alpha) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, for an exact 1.506.
    return (value * alpha + 127) / 255;
}

int straight(int value, int alpha) {
    // A colour above its alpha would overflow the byte: 200 at alpha 100 gives 510 and is held at
    // 255.
    return alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha);
}

std::optional<Image> toImage(SDL_Surface& decoded) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    Image image{rgba->w, rgba->h};
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows may be padded, so the step is the pitch while only the pixels are copied.
    for (int y = 0; y < image.height; ++y, row += rgba->pitch)
        image.pixels.insert(image.pixels.end(), row, row + image.width * Image::PixelBytes);
    convertColours(image.pixels, premultiplied);
    return image;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, int maxSide) {
    const auto header = readHeader(bytes);
    if (!header || std::max(header->width, header->height) > static_cast<std::uint32_t>(maxSide))
        return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream to the loader, which closes it on failure too.
    const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, header->type), SDL_FreeSurface);
    return decoded ? toImage(*decoded) : std::nullopt;
}

bool savePng(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> pixels = image.pixels;
    convertColours(pixels, straight);
    const int pitch = static_cast<int>(image.width * Image::PixelBytes);
    // The surface borrows `pixels`, which is declared earlier and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
