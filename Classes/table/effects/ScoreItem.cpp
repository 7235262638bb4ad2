/*
 * Draws a signed amount as a row of pictures with a chip behind it. setScore drops the old
 * pictures and lays out new ones from left to right, and doubleScore goes through it again with
 * the amount kept from the last call.
 */
#include "Classes/table/effects/ScoreItem.hpp"

#include <limits>

#include "Classes/model/InfoUtils.hpp"
#include "Classes/ui/NonePausable.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr char Point = '.';
constexpr float ChipScale = 1.3f;
/// From the last digit to the chip, in digit widths.
constexpr float ChipDistance = 1.6f * ChipScale;

// The set already tells the sign, so both signs use its bare picture: "plus" gives "plus.png" for
// '+', "plus_dot.png" for the point and "plus_7.png" for '7'.
std::string frameOf(const char* set, char mark) {
    if (mark == '+' || mark == '-')
        return format("%s.png", set);
    if (mark == Point)
        return format("%s_dot.png", set);
    return format("%s_%c.png", set, mark);
}

}  // namespace

void ScoreItem::setScore(long long amount) {
    removeAllChildren();
    score_ = amount;
    // Zero counts with the losses here and for the chip below.
    const char* set = amount > 0 ? "plus" : "sub";
    // These two sprites are made for measuring and never join the node.
    const Size digit = make<Sprite>(format("%s_0.png", set))->size();
    const float gap = make<Sprite>(format("%s.png", set))->size().width * 0.1f;

    // The first mark (the sign, or the 0 of a player who broke even) is centred on the origin.
    float previousWidth = 0;
    float width = 0;
    float pen = 0;
    for (const char mark : InfoUtils::formatEarned(amount)) {
        const bool first = width == 0;
        const bool isPoint = mark == Point;
        const bool isSign = mark == '+' || mark == '-';
        Sprite* picture = addPicture(frameOf(set, mark));
        const Size own = picture->size();
        // The pen is the centre of the last picture, so a step is half of both widths plus the
        // gap. A point has no gap before it, and the pen then moves back by half its width. With
        // digits 20 wide, a point 8 wide and a gap of 2, a digit at 0 is followed by the point at
        // 14 and the next digit at 10 + 14 + 2 = 26.
        if (!first)
            pen += (previousWidth + own.width) / 2 + (isPoint ? 0 : gap);
        // Lowers the point to the feet of the digits: 8 high beside digits of 30, it goes to -11.
        picture->setPosition({pen, isPoint ? (own.height - digit.height) / 2 : 0});
        pen -= isPoint ? own.width / 2 : 0;
        width += own.width + (isPoint || isSign ? 0 : gap / 2);
        previousWidth = own.width;
    }

    Sprite* chip = addPicture(amount > 0 ? "chip0.png" : "chip3.png");
    chip->setScale(ChipScale);
    chip->setX(pen + digit.width * ChipDistance);
    // The chip is not counted in the width.
    setSize({width, digit.height});
}

void ScoreItem::doubleScore() {
    using Limits = std::numeric_limits<long long>;
    // Clamping before the doubling keeps the product in range, as signed overflow is undefined. A
    // score above half the maximum ends at the maximum less one.
    setScore(2 * std::clamp(score_, Limits::min() / 2, Limits::max() / 2));
}

Sprite* ScoreItem::addPicture(const std::string& frameName) {
    Sprite* picture = SpriteEx::create(frameName);
    addChild(picture, 1);
    if (autoFade_) {
        picture->setOpacity(0);
        // After these three seconds the pictures remain as children at opacity 0 until the next
        // setScore.
        picture->run(act::sequence({act::fadeIn(0.25f), act::delay(1), act::fadeOut(1.75f)}));
    }
    return picture;
}

}  // namespace korvani
