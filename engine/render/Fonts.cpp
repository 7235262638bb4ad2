/*
 * Measures single lines of text and turns them into white sprite frames packed on a shared
 * texture. Measuring and the glyph check use a face that stays at one size, while rasterising
 * resizes a second face for each line. A raster is looked up on the current page first, and is
 * rendered, rimmed and written there only on a miss. Faces, widths and the page are static and
 * unlocked, so calls must not overlap between threads.
 */
#include "engine/render/Fonts.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/base/Limits.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/Files.hpp"

namespace engine::fonts {
namespace {

/// Text is measured at one large size and scaled, so that layouts do not depend on the window.
constexpr int MeasuringSize = 96;
constexpr std::size_t RememberedWidths = 4096;
/// Pages are small, since one line that is still shown keeps a whole page alive.
constexpr int PageWidth = 1024;
constexpr int PageHeight = 256;
/// The clear rim that keeps a line from bleeding into its neighbours on the page.
constexpr int Rim = 1;

TTF_Font* openFont(const std::string& name, int pixelSize) {
    const auto path = files::find(name + ".ttf");
    if (!TTF_WasInit())
        TTF_Init();
    // Without hinting, glyph widths grow almost in proportion to the size, which lets measure
    // scale one result to other sizes.
    TTF_Font* font = path ? TTF_OpenFont(path->c_str(), pixelSize) : nullptr;
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    else
        log::error(name + ".ttf: " + (path ? TTF_GetError() : "no such font in the resource folders"));
    return font;
}

/// Two faces of each font are kept: one for measuring, and one that is resized for each raster.
TTF_Font* face(const std::string& name, bool forMeasuring) {
    static auto& faces = *new std::map<std::pair<std::string, bool>, TTF_Font*>;
    // A font that failed to open stays here as null, so its error is logged once per face and the
    // file is not tried again.
    const auto [entry, isNew] = faces.try_emplace({name, forMeasuring});
    if (isNew)
        entry->second = openFont(name, MeasuringSize);
    return entry->second;
}

/// The bytes of the UTF-8 character that begins with `lead`; 0 for a byte that begins none.
std::size_t characterBytes(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >> 5 == 0x6)
        return 2;
    if (lead >> 4 == 0xE)
        return 3;
    return lead >> 3 == 0x1E ? 4 : 0;
}

/// The code points of `text`, or nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = characterBytes(lead);
        // A stray continuation byte gives length 0, and a character cut off by the end of the text
        // would read past it; both make the text invalid.
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        // The mask keeps the payload bits of the lead byte. For 0xC3 0xA9 the length is 2, the
        // mask 0x1F and the start 3; the next byte adds 0x29, giving 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if (byte >> 6 != 0x2)
                return std::nullopt;
            point = point << 6 | (byte & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

// Copies each pixel's alpha into all four channels, which is white with premultiplied alpha. The
// rim stays clear because resize fills the pixels with zeros.
Image whiteInk(const SDL_Surface& surface) {
    Image image{surface.w + 2 * Rim, surface.h + 2 * Rim, {}};
    image.pixels.resize(std::size_t{4} * image.width * image.height);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may exceed the width, so rows are stepped by the pitch over
        // 4, in 32-bit pixels.
        const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
        auto* out = &image.pixels[std::size_t{4} * ((y + Rim) * image.width + Rim)];
        for (int x = 0; x < surface.w; ++x)
            out = std::fill_n(out, 4, static_cast<std::uint8_t>(row[x] >> surface.format->Ashift));
    }
    return image;
}

std::optional<Image> render(const std::string& name, int pixelSize, int outline, const std::string& line) {
    TTF_Font* font = face(name, false);
    if (!font)
        return std::nullopt;
    // Size and outline persist on the shared face, so both are set before every raster, an outline
    // of 0 included.
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface || surface->w > limits::TextureSide - 2 * Rim)
        return std::nullopt;
    return whiteInk(*surface);
}

/// The texture that new lines are written to, shelf by shelf.
class Page {
public:
    using Key = std::tuple<std::string, int, int, std::string>;

    SpriteFrame* find(const Key& key) const {
        const auto found = lines_.find(key);
        return found == lines_.end() ? nullptr : found->second.get();
    }

    SpriteFrame* add(const Key& key, Image image) {
        // An image too large for a page gets a texture of its own and is not entered in lines_, so
        // find never returns it.
        if (image.width > PageWidth || image.height > PageHeight)
            return make<SpriteFrame>(make<Texture>(std::move(image)), 1);
        // This may move the cursor or replace the page, so it has to run before x_ and y_ are
        // read.
        makeRoom(image.width, image.height);
        const Rect pixels{{static_cast<float>(x_), static_cast<float>(y_)},
                          {static_cast<float>(image.width), static_cast<float>(image.height)}};
        shelfHeight_ = std::max(shelfHeight_, image.height);
        const int left = std::exchange(x_, x_ + image.width);
        texture_->write(left, y_, std::move(image));
        return lines_[key] = make<SpriteFrame>(texture_, pixels, 1);
    }

private:
    // With x_ at 1000, a width of 60 passes 1024, so a new shelf starts above the tallest image of
    // the last one. If y_ is then 230 and the height 40, 270 passes 256 and a new page begins. The
    // old page's frames are let go here, and those held elsewhere keep its texture.
    void makeRoom(int width, int height) {
        if (x_ + width > PageWidth) {
            x_ = 0;
            y_ += std::exchange(shelfHeight_, 0);
        }
        if (!texture_ || y_ + height > PageHeight) {
            *this = {};
            texture_ = make<Texture>(PageWidth, PageHeight);
        }
    }

    Ptr<Texture> texture_;
    std::map<Key, Ptr<SpriteFrame>> lines_;
    int x_ = 0;
    int y_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace

Size measure(const std::string& name, float size, const std::string& line) {
    static std::unordered_map<std::string, int> widths;
    TTF_Font* font = face(name, true);
    if (!font)
        return {};
    // Clearing comes before try_emplace, since it would invalidate the entry used below.
    if (widths.size() > RememberedWidths)
        widths.clear();
    // The size is no part of the key, as widths are stored at MeasuringSize: 480 there becomes 120
    // at size 24.
    const auto [entry, isNew] = widths.try_emplace(name + '\n' + line);
    if (isNew)
        TTF_SizeUTF8(font, line.c_str(), &entry->second, nullptr);
    return Size{static_cast<float>(entry->second), static_cast<float>(TTF_FontHeight(font))} *
           (size / MeasuringSize);
}

// Broken UTF-8 or a font that did not open gives false; empty text gives true once the font is
// open.
bool draws(const std::string& name, std::string_view text) {
    TTF_Font* font = face(name, true);
    const auto points = codePoints(text);
    return font && points && std::ranges::all_of(*points, [font](char32_t point) {
               return TTF_GlyphIsProvided32(font, static_cast<Uint32>(point)) != 0;
           });
}

SpriteFrame* rasterise(const std::string& font, int pixelSize, int outline, const std::string& line) {
    static Page page;
    const Page::Key key{font, pixelSize, outline, line};
    if (SpriteFrame* frame = page.find(key))
        return frame;
    auto image = render(font, pixelSize, outline, line);
    return image ? page.add(key, std::move(*image)) : nullptr;
}

}  // namespace engine::fonts
