/*
 * Packs painted pictures into one texture and writes it out with the list of its frames. Cells are
 * laid out from the design sizes alone, so a set that does not fit fails before anything is
 * painted. Each picture is then painted, recorded as a frame and copied into its cell. The texture
 * and frames stay unchanged after construction, and both ways of saving read them.
 */
#include "tools/packer/Sheet.hpp"

#include <algorithm>
#include <filesystem>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/base/Limits.hpp"
#include "tools/packer/ArtError.hpp"
#include "tools/packer/Painter.hpp"

namespace packer {
namespace {

using engine::Image;
using engine::limits::TextureSide;
using Frame = engine::FrameList::Entry;

/// The pixels round each frame that repeat its edge, so that filtering never reaches a neighbour.
constexpr int Padding = 2;

// The cells keep the order of the pictures, as stb_rect_pack restores the input order after
// packing. The constructor relies on this to pair them by index.
struct Arrangement {
    std::vector<stbrp_rect> cells;
    int width = 1;
    int height = 1;

    /// The area, with a penalty that keeps a sheet from becoming a long strip.
    double cost() const {
        // Two sheets of equal area differ by their long side: 64 by 64 costs 4096 + 512 = 4608,
        // but 32 by 128 costs 4096 + 2048 = 6144.
        const double longSide = std::max(width, height);
        return width * height + longSide * longSide / 8;
    }
};

std::optional<Arrangement> arrangeWithin(int width, std::vector<stbrp_rect> cells) {
    stbrp_context context;
    // With as many nodes as the target is wide, stb_rect_pack need not round widths up and cannot
    // run out of nodes.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&context, width, TextureSide, skyline.data(), width);
    if (!cells.empty() && !stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
        return std::nullopt;
    Arrangement arrangement{std::move(cells)};
    // Shrinks the sheet to what the cells really cover, which may be less than the width tried.
    // Without cells it stays 1 by 1.
    for (const stbrp_rect& cell : arrangement.cells) {
        arrangement.width = std::max(arrangement.width, cell.x + cell.w);
        arrangement.height = std::max(arrangement.height, cell.y + cell.h);
    }
    return arrangement;
}

// Tries each width in steps of 32 on a fresh copy of the cells and keeps the cheapest; on a tie
// the narrower try stays. A picture 100 points wide at scale 2 asks for 2 * 100 + 4 = 204 pixels.
std::optional<Arrangement> arrange(const std::vector<Picture>& pictures, int scale) {
    constexpr int WidthStep = 32;
    std::vector<stbrp_rect> cells;
    cells.reserve(pictures.size());
    for (const Picture& picture : pictures)
        cells.push_back(
            {.w = picture.width * scale + 2 * Padding, .h = picture.height * scale + 2 * Padding});
    std::optional<Arrangement> best;
    for (int width = WidthStep; width <= TextureSide; width += WidthStep) {
        auto candidate = arrangeWithin(width, cells);
        if (candidate && (!best || candidate->cost() < best->cost()))
            best = std::move(candidate);
    }
    return best;
}

// Rows lie one after another without gaps. Nothing checks the range, so callers must keep x and y
// inside the image.
auto* pixelAt(auto& image, int x, int y) {
    return &image.pixels[Image::PixelBytes * (y * image.width + x)];
}

// Clamping makes columns -2 and -1 repeat column 0, and likewise on the other sides. The frame
// must have the picture's size and lie at least Padding from the texture's edges.
void copyWithPadding(const Image& picture, const Frame& frame, Image& texture) {
    for (int y = -Padding; y < frame.height + Padding; ++y) {
        for (int x = -Padding; x < frame.width + Padding; ++x) {
            std::copy_n(
                pixelAt(picture, std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1)),
                Image::PixelBytes, pixelAt(texture, frame.x + x, frame.y + y));
        }
    }
}

void putOnFelt(const Frame& frame, Image& texture) {
    constexpr int Felt[] = {20, 104, 70, 255};
    for (int y = frame.y; y < frame.y + frame.height; ++y) {
        for (int x = frame.x; x < frame.x + frame.width; ++x) {
            std::uint8_t* pixel = pixelAt(texture, x, y);
            // Taken before the loop, which changes the alpha. With alpha 127, clear is 128 and red
            // gains 20 * 128 / 255 = 10, while alpha rises to 255. No colour may exceed its alpha,
            // or the sum could overflow the byte.
            const int clear = 255 - pixel[3];
            for (const int channel : Felt)
                *pixel++ += static_cast<std::uint8_t>(channel * clear / 255);
        }
    }
}

}  // namespace

Sheet::Sheet(std::string name, const std::vector<Picture>& pictures, int scale) : name_(std::move(name)) {
    const auto arrangement = arrange(pictures, scale);
    if (!arrangement)
        throw ArtError(name_, "the pictures do not fit one texture at scale " + std::to_string(scale));
    texture_ = {arrangement->width, arrangement->height};
    texture_.pixels.resize(Image::PixelBytes * texture_.width * texture_.height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image image = paint(pictures[i], scale);
        const stbrp_rect& cell = arrangement->cells[i];
        // The frame leaves out the padding. Its size comes from the painted image, which must
        // match the cell's design size times scale.
        frames_.push_back({pictures[i].name, cell.x + Padding, cell.y + Padding, image.width, image.height});
        copyWithPadding(image, frames_.back(), texture_);
    }
}

void Sheet::save(const std::string& folder, const engine::ArchiveKey& key) const {
    std::filesystem::create_directories(folder);
    const std::string archive = name_ + engine::TextureArchiveExtension;
    // The texture goes first, and if it fails no frame list is written. The list names the archive
    // without its folder.
    if (!engine::writeTextureArchive(texture_, folder + '/' + archive, key) ||
        !engine::writeFrameList({archive, frames_}, folder + '/' + name_ + ".plist"))
        throw ArtError(folder, "the sheet " + name_ + " cannot be written");
}

void Sheet::savePreview(const std::string& path) const {
    // A copy, so that the felt never gets into the texture that save writes.
    Image preview = texture_;
    for (const Frame& frame : frames_)
        putOnFelt(frame, preview);
    if (!engine::savePng(preview, path))
        throw ArtError(path, "cannot be written");
}

}  // namespace packer
