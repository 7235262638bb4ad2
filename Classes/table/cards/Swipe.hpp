#pragma once

#include <map>
#include <optional>

#include "Classes/table/cards/GamerCards.hpp"

namespace korvani {

/// One touch on a row of cards. It toggles the card it begins on; from there a finger that goes right
/// selects the cards it crosses, and one that goes left puts them back.
class Swipe {
public:
    /// `cards` are listed from the right, which is topmost first. Nothing when the touch misses them.
    static std::optional<Swipe> begin(const CardSprites& cards, engine::Point location);

    /// True when the finger is far enough from where it began for this to be more than a tap.
    bool follow(const engine::Touch& touch);

    /// Whether a card has changed its state since the last time this was asked.
    bool takeChange();

private:
    Swipe(const CardSprites& cards, int start);

    void toggle(int index);
    void paint(int first, int last, CardAction action);
    void paintCrossed();
    void paintTouched();

    CardSprites cards_;
    CardAction paintAction_ = CardAction::Rest;
    /// The finger has been off the row. From then on it toggles the cards it meets.
    bool leftCards_ = false;
    int startIndex_;
    int currentIndex_;
    int minIndex_;
    int maxIndex_;
    /// The cards that were toggled, by index.
    std::map<int, CardAction> touchedActions_;
    std::vector<CardAction> soundedActions_;
};

}  // namespace korvani
