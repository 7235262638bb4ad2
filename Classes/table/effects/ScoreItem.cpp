#include "Classes/table/effects/ScoreItem.hpp"

#include <limits>

#include "Classes/ui/NonePausable.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr char Separator = '.';
constexpr float ChipScale = 1.3f;
/// From the last digit to the chip, in digit widths.
constexpr float ChipDistance = 1.6f * ChipScale;

/// The digits without a sign, in groups of three.
std::string groupedDigits(long long amount) {
    std::string digits = std::to_string(amount).substr(amount < 0 ? 1 : 0);
    for (std::size_t end = digits.size(); end > 3;)
        digits.insert(end -= 3, 1, Separator);
    return digits;
}

}  // namespace

void ScoreItem::setScore(long long amount) {
    removeAllChildren();
    score_ = amount;
    const char* set = amount > 0 ? "plus" : "sub";
    const Size digit = make<Sprite>(format("%s_0.png", set))->size();

    float previousWidth = addPicture(format("%s.png", set))->size().width;
    const float gap = previousWidth * 0.1f;
    float width = previousWidth;
    float pen = 0;
    for (const char mark : groupedDigits(amount)) {
        const bool isDigit = mark != Separator;
        Sprite* picture =
            addPicture(isDigit ? format("%s_%d.png", set, mark - '0') : format("%s_dot.png", set));
        const Size own = picture->size();
        pen += (previousWidth + own.width) / 2 + (isDigit ? gap : 0);
        picture->setPosition({pen, isDigit ? 0 : (own.height - digit.height) / 2});
        pen -= isDigit ? 0 : own.width / 2;
        width += own.width + (isDigit ? gap / 2 : 0);
        previousWidth = own.width;
    }

    Sprite* chip = addPicture(amount > 0 ? "chip0.png" : "chip3.png");
    chip->setScale(ChipScale);
    chip->setX(pen + digit.width * ChipDistance);
    setSize({width, digit.height});
}

void ScoreItem::doubleScore() {
    using Limits = std::numeric_limits<long long>;
    setScore(2 * std::clamp(score_, Limits::min() / 2, Limits::max() / 2));
}

Sprite* ScoreItem::addPicture(const std::string& frameName) {
    Sprite* picture = SpriteEx::create(frameName);
    addChild(picture, 1);
    if (autoFade_) {
        picture->setOpacity(0);
        picture->run(act::sequence({act::fadeIn(0.25f), act::delay(1), act::fadeOut(1.75f)}));
    }
    return picture;
}

}  // namespace korvani
