/*
 * Turns one touch into selected and resting cards. While the finger stays on the row, the range it
 * has crossed is repainted around its current index; once it has left, the cards it meets are
 * toggled and remembered instead. Index 0 is the rightmost and topmost card, and the painting of
 * ranges relies on that.
 */
#include "Classes/table/cards/Swipe.hpp"

#include <algorithm>

namespace korvani {

using namespace engine;

namespace {

/// How far a tap may stray sideways, in card widths.
constexpr float TapSlack = 0.3f;

// Overlapping cards can both contain the point; the first in the list, which is the topmost, wins.
std::optional<int> indexAt(const CardSprites& cards, Point world) {
    const auto hit = std::ranges::find_if(cards, [world](const CardSprite* card) {
        return card->bounds().contains(card->parent()->toLocal(world));
    });
    return hit == cards.end() ? std::nullopt : std::optional<int>(hit - cards.begin());
}

}  // namespace

std::optional<Swipe> Swipe::begin(const CardSprites& cards, Point location) {
    const std::optional<int> start = indexAt(cards, location);
    return start ? std::optional(Swipe(cards, *start)) : std::nullopt;
}

Swipe::Swipe(const CardSprites& cards, int start)
    : cards_(cards), startIndex_(start), currentIndex_(start), minIndex_(start), maxIndex_(start) {
    toggle(start);
    paintAction_ = touchedActions_.at(start);
    // Records the state after the first toggle, so that later calls report only what the moves
    // change.
    takeChange();
}

bool Swipe::follow(const Touch& touch) {
    const bool isSwipe = std::abs(touch.location.x - touch.start.x) > TapSlack * cards_.front()->size().width;
    if (isSwipe)
        paintAction_ = touch.location.x > touch.previous.x ? CardAction::Selected : CardAction::Rest;

    const std::optional<int> hit = indexAt(cards_, touch.location);
    if (!hit || leftCards_) {
        leftCards_ = true;
        if (hit)
            toggle(*hit);
        paintTouched();
    } else {
        currentIndex_ = *hit;
        minIndex_ = std::min(minIndex_, *hit);
        maxIndex_ = std::max(maxIndex_, *hit);
        paintCrossed();
    }
    return isSwipe;
}

bool Swipe::takeChange() {
    std::vector<CardAction> actions(cards_.size());
    std::ranges::transform(cards_, actions.begin(), &CardSprite::getAction);
    return std::exchange(soundedActions_, actions) != actions;
}

void Swipe::toggle(int index) {
    const bool rests = cards_[index]->getAction() == CardAction::Rest;
    touchedActions_[index] = rests ? CardAction::Selected : CardAction::Rest;
    paint(index, index, touchedActions_[index]);
}

void Swipe::paint(int first, int last, CardAction action) {
    for (int index = first; index <= last; ++index) {
        // Moves repaint the same cards again and again, so a card already in the right state is
        // left alone.
        if (cards_[index]->getAction() != action)
            cards_[index]->setAction(action, true);
    }
}

// Of the crossed cards, those right of the finger rest and those left of it are selected. Starting
// at 5 and going right to 2 selects 2 to 5; turning back to 4 rests 2 and 3, keeps 5 selected and
// gives 4 the paint action, now Rest. Painting whole ranges also catches cards that a fast finger
// jumped over.
void Swipe::paintCrossed() {
    const bool isAtStartEnd =
        currentIndex_ == startIndex_ && (startIndex_ == minIndex_ || startIndex_ == maxIndex_);
    if (!isAtStartEnd) {
        paint(minIndex_, currentIndex_ - 1, CardAction::Rest);
        paint(currentIndex_ + 1, maxIndex_, CardAction::Selected);
    }
    paint(currentIndex_, currentIndex_, paintAction_);
}

void Swipe::paintTouched() {
    for (const auto& [index, action] : touchedActions_)
        paint(index, index, touchedActions_.size() == 1 ? action : paintAction_);
}

}  // namespace korvani
