/*
 * Breaks text into lines, sizes the node to fit them, and draws each line as a tinted raster over
 * its outline. The setters here and readAttributes end in layOut, which measures in points and
 * drops the rasters. Only draw knows the scale on screen, so it makes them again, one entry per
 * line in the same order.
 */
#include "engine/render/Label.hpp"

#include "engine/base/Limits.hpp"
#include "engine/base/Text.hpp"
#include "engine/layout/Attributes.hpp"
#include "engine/render/Canvas.hpp"
#include "engine/render/Fonts.hpp"

namespace engine {
namespace {

constexpr float SmallestPixelSize = 4;
constexpr float LargestPixelSize = 256;

/// Draws a raster around `centre`: pixel for pixel where it was made for this size, else stretched.
void stamp(Canvas& canvas, const Transform& world, const SpriteFrame* raster, Point centre,
           float pointsPerPixel, bool exact, Rgba color) {
    // Empty lines and labels without an outline have no raster here.
    if (!raster)
        return;
    if (!exact) {
        const Size size = raster->size() * pointsPerPixel;
        return canvas.picture(world, {centre - size.centre(), size}, *raster, color);
    }
    // Rounding the corner to whole pixels keeps the letters sharp. At density 2, a raster of 101
    // by 20 centred on (30, 10) has its corner at (9.5, 10) pixels, which snaps to (10, 10) and is
    // drawn at (5, 5) points under the identity transform.
    const float density = canvas.pixelsPerPoint();
    const Point corner = world(centre) * density - raster->size().centre();
    const Point snapped{std::round(corner.x), std::round(corner.y)};
    canvas.picture({}, {snapped * (1 / density), raster->size() * (1 / density)}, *raster, color);
}

/// Broken UTF-8 can hold any number of bytes in few characters, so both are limited.
std::string_view capped(std::string_view text) {
    // Four bytes is the longest UTF-8 character, so the byte limit takes nothing from valid text
    // that the character limit would keep.
    return firstCharacters(text.substr(0, 4 * limits::LabelCharacters), limits::LabelCharacters);
}

// The exact path of stamp keeps only the position from the transform, so turned, mirrored or
// unevenly scaled labels must not take it.
bool isUpright(const Transform& world) {
    return world.xAxis.x > 0 && world.xAxis.y == 0 && std::abs(world.xAxis.x - world.yAxis.y) < 1e-3f;
}

}  // namespace

Label::Label(std::string_view text, std::string font, float fontSize)
    : text_(capped(text)), font_(std::move(font)), fontSize_(fontSize) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = capped(text);
    layOut();
}

void Label::setFont(std::string font, float size) {
    font_ = std::move(font);
    fontSize_ = size;
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    layOut();
}

void Label::layOut() {
    lines_.clear();
    rasters_.clear();
    for (const std::string_view paragraph : split(text_, '\n'))
        addWrapped(paragraph);

    // std::ranges::max needs at least one line, so split must yield a paragraph even for empty
    // text.
    const float widest = std::ranges::max(lines_, {}, &Line::width).width;
    // The maximum width takes precedence over the wrap width. With a limit of 150 and a widest
    // line of 200, everything shrinks to 0.75, line height included.
    const float limit = maxWidth_ > 0 ? maxWidth_ : wrapWidth_;
    shrink_ = limit > 0 && widest > limit ? limit / widest : 1;
    const float lineHeight = fonts::measure(font_, fontSize_, "").height;
    setSize({std::max(widest * shrink_, wrapWidth_), lineHeight * shrink_ * lines_.size()});
}

void Label::addWrapped(std::string_view paragraph) {
    const auto measured = [this](const std::string& text) {
        return Line{text, fonts::measure(font_, fontSize_, text).width};
    };
    if (wrapWidth_ <= 0)
        return lines_.push_back(measured(std::string(paragraph)));

    Line line{};
    for (const std::string_view piece : split(paragraph, ' ')) {
        const std::string word(piece);
        Line longer = measured(line.text.empty() ? word : line.text + ' ' + word);
        // A word too wide for the wrap width is not broken: it gets its own line, and layOut may
        // then shrink the whole label.
        if (longer.width > wrapWidth_ && !line.text.empty())
            lines_.push_back(std::exchange(line, measured(word)));
        else
            line = std::move(longer);
    }
    // The last line is added even when empty, so a blank paragraph keeps its height.
    lines_.push_back(std::move(line));
}

void Label::rasterise(int pixelSize) {
    pixelSize_ = pixelSize;
    // Rounding up gives even a thin outline one pixel: 1 point on a 24-point font at 30 pixels is
    // 1.25, so 2.
    const int outline = static_cast<int>(std::ceil(outlineWidth_ * pixelSize / fontSize_));
    rasters_.clear();
    for (const Line& line : lines_) {
        rasters_.push_back({fonts::rasterise(font_, pixelSize, 0, line.text),
                            outline > 0 ? fonts::rasterise(font_, pixelSize, outline, line.text) : nullptr});
    }
}

void Label::draw(Canvas& canvas, const Transform& world, float opacity) {
    if (text_.empty() || !canvas.shows(world.bounds({{}, size()})))
        return;

    // While its scale is changing a label stretches the raster it has, and makes a new one at rest.
    const float points = fontSize_ * shrink_;
    const float wanted = points * world.yAxis.length() * canvas.pixelsPerPoint();
    const int nearest = static_cast<int>(std::round(std::clamp(wanted, SmallestPixelSize, LargestPixelSize)));
    // At rest means that the previous draw wanted exactly the same size.
    const bool atRest = std::exchange(lastWantedSize_, wanted) == wanted;
    // A raster of 20 pixels is replaced during growth only once 31 are needed, which limits the
    // blur; shrinking waits for rest.
    if (rasters_.empty() || (nearest != pixelSize_ && (atRest || nearest > pixelSize_ * 3 / 2)))
        rasterise(nearest);
    // Comparing the unrounded size also rules out clamped ones: a wanted 300 is stretched from
    // 256.
    const bool exact = isUpright(world) && std::abs(wanted - pixelSize_) <= 0.5f;

    const float lineHeight = size().height / lines_.size();
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const float width = lines_[index].width * shrink_;
        // Alignments 0, 1 and 2 put a line of width 120 in a label of 200 at centres 60, 100 and
        // 140. Heights count from the bottom, so the first line is the topmost.
        const Point centre{width / 2 + (size().width - width) * static_cast<int>(align_) / 2,
                           size().height - lineHeight * (index + 0.5f)};
        const auto& [letters, outline] = rasters_[index];
        stamp(canvas, world, outline, centre, points / pixelSize_, exact, Rgba::of(outlineColor_, opacity));
        stamp(canvas, world, letters, centre, points / pixelSize_, exact, Rgba::of(color(), opacity));
    }
}

void Label::readAttributes(const Attributes& attributes) {
    Node::readAttributes(attributes);
    text_ = attributes.text("text", text_);
    font_ = attributes.text("font", font_);
    fontSize_ = attributes.number("fontSize", fontSize_);
    wrapWidth_ = attributes.width("wrap", wrapWidth_);
    maxWidth_ = attributes.width("maxWidth", maxWidth_);
    align_ = attributes.choice("align", {"left", "centre", "right"}, align_);
    outlineWidth_ = attributes.number("outline", outlineWidth_);
    outlineColor_ = attributes.color("outlineColor", outlineColor_);
    layOut();
}

}  // namespace engine
