#pragma once

#include <deque>
#include <vector>

#include "Classes/table/cards/CardSprite.hpp"

namespace korvani {

/// The plays on the table, which are the children of the node `area`. A card's tag is the age of its play.
/// Plays may come faster than their cards fly, as when the window comes back and what was played
/// meanwhile is handled at once: a card that lands late takes the place that its play has by then.
class PlayArea {
public:
    /// The most that a play spreads.
    static constexpr float Width = 192;

    void bind(engine::Node* area) { area_ = area; }

    /// A play has taken off, of which `cards` fly: only those will land. With `beats`, it makes room: the
    /// play on top is greyed and lifted, and any before it fade away.
    void takeOff(const std::vector<Card>& cards, bool beats);

    /// Keeps a copy of a card that has just landed, unless its play is gone by now.
    void keep(const CardSprite* landed);

    /// Shows `cards` as the only play.
    void lay(const std::vector<Card>& cards);

    /// A new round: the table empties, and what is still in the air from before will not stay on it.
    void clear();

private:
    struct Flight {
        int play = 0;
        std::vector<Card> cards;
    };

    void age();
    /// How many plays have beaten the one that `card` flies for, which then has one card fewer in the air.
    int land(Card card);

    engine::Node* area_ = nullptr;
    std::deque<Flight> flights_;
    int plays_ = 0;
};

}  // namespace korvani
