/*
 * Reads the text attributes of one Element as numbers, lengths, colours, words and frames. Every
 * read goes through take, which also marks the attribute in read_, so that reportUnread can log
 * the leftovers once the reading is done. The numeric reads share lengths, which differs only in
 * what a percentage is taken of. The Element is held by reference and must outlive this object.
 */
#include "engine/layout/Attributes.hpp"

#include <charconv>

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/layout/Element.hpp"
#include "engine/render/FrameCache.hpp"

namespace engine {
namespace {

// Adds up signed terms until the text ends: "100%-20" with a whole of 320 gives 320, then -20, so
// 300. Anything between the terms that is not a number, such as a unit, makes the whole text
// malformed.
std::optional<float> parseLength(std::string_view text, float whole) {
    if (text.empty())
        return std::nullopt;
    float sum = 0;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        float term = 0;
        // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
        const auto [after, error] = std::from_chars(next + (*next == '+'), end, term);
        if (error != std::errc())
            return std::nullopt;
        const bool percent = after != end && *after == '%';
        sum += percent ? term * whole / 100 : term;
        next = after + percent;
    }
    return sum;
}

}  // namespace

Attributes::Attributes(const Element& element, Size parentSize)
    : element_(element), parentSize_(parentSize), read_(element.attributes.size()) {}

const std::string* Attributes::take(std::string_view name) const {
    for (std::size_t index = 0; index < read_.size(); ++index) {
        if (element_.attributes[index].name == name) {
            // Even has() marks the attribute, so testing for one is enough to keep it out of
            // reportUnread.
            read_[index] = true;
            return &element_.attributes[index].value;
        }
    }
    return nullptr;
}

std::string Attributes::text(std::string_view name, const std::string& fallback) const {
    const std::string* value = take(name);
    return value ? *value : fallback;
}

float Attributes::number(std::string_view name, float fallback) const {
    // A whole of 1 turns "50%" into 0.5. A second number must parse too, but is then dropped.
    return lengths(name, {1, 1}, {fallback, 0}).x;
}

int Attributes::integer(std::string_view name, int fallback) const {
    return has(name) ? static_cast<int>(number(name, 0)) : fallback;
}

bool Attributes::flag(std::string_view name, bool fallback) const {
    return indexAmong(name, {"false", "true"}).value_or(fallback) != 0;
}

Color Attributes::color(std::string_view name, Color fallback) const {
    const std::string* value = take(name);
    if (!value)
        return fallback;
    unsigned rgb = 0;
    const char* const end = value->data() + value->size();
    // Seven characters and a parse that stops exactly at the end together demand six hex digits.
    // "#ff8000" becomes 0xff8000, which the shifts and narrowing casts split into 255, 128 and 0.
    if (value->size() != 7 || value->front() != '#' ||
        std::from_chars(value->data() + 1, end, rgb, 16).ptr != end) {
        report(name, "expected a colour as #rrggbb");
        return fallback;
    }
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

Point Attributes::pair(std::string_view name, Point fallback) const {
    return lengths(name, {1, 1}, fallback);
}

Point Attributes::place(std::string_view name, Point fallback) const {
    return lengths(name, parentSize_, fallback);
}

Size Attributes::size(std::string_view name, Size fallback) const {
    const Point extent = place(name, {fallback.width, fallback.height});
    return {extent.x, extent.y};
}

float Attributes::width(std::string_view name, float fallback) const {
    return place(name, {fallback, 0}).x;
}

SpriteFrame* Attributes::frame(std::string_view name) const {
    const std::string* value = take(name);
    // An empty value means no frame and is not logged, unlike a name that is not found.
    if (!value || value->empty())
        return nullptr;
    SpriteFrame* frame = frames::find(*value);
    if (!frame)
        report(name, "no such frame in the loaded sheets");
    return frame;
}

Point Attributes::lengths(std::string_view name, Size whole, Point fallback) const {
    const std::string* value = take(name);
    if (!value)
        return fallback;
    const std::string_view text = *value;
    const std::size_t space = text.find(' ');
    const auto x = parseLength(text.substr(0, space), whole.width);
    // A lone length is read twice, once against each side: "50%" in a parent of 200 by 100 gives
    // 100 and 50.
    const auto y = parseLength(space == std::string_view::npos ? text : text.substr(space + 1), whole.height);
    if (x && y)
        return {*x, *y};
    report(name, "expected one or two numbers");
    return fallback;
}

std::optional<int> Attributes::indexAmong(std::string_view name,
                                          std::initializer_list<std::string_view> words) const {
    const std::string* value = take(name);
    if (!value)
        return std::nullopt;
    if (const auto* word = std::ranges::find(words, *value); word != words.end())
        return word - words.begin();
    report(name, "not one of the words allowed");
    return std::nullopt;
}

void Attributes::reportUnread() const {
    // Call this last, as an attribute read later would already have been logged as unknown.
    for (std::size_t index = 0; index < read_.size(); ++index) {
        if (!read_[index])
            report(element_.attributes[index].name, "unknown attribute");
    }
}

void Attributes::report(std::string_view name, const char* problem) const {
    // find is dereferenced unchecked, so `name` must be an attribute that the element has.
    log::error(format("%s.xml: <%s %s=\"%s\">: %s", element_.file.c_str(), element_.className.c_str(),
                      std::string(name).c_str(), element_.find(name)->c_str(), problem));
}

}  // namespace engine
