#pragma once

#include <map>
#include <vector>

#include "Classes/rules/Card.hpp"

namespace korvani {

class CardHelper;

/// Cards looked at together: a hand, a play, a meld. It holds no card twice and keeps them in id order,
/// that is from the 3s to the 2s and within a rank from the spade to the heart.
class Group {
public:
    Group() = default;
    explicit Group(Card card) : cards_{card} {}
    explicit Group(std::vector<Card> cards);

    void add(Card card);
    void add(const Group& other);
    void remove(Card card);
    void remove(const Group& other);

    bool contain(Card card) const;
    bool contain(const Group& other) const;
    int count(Rank rank) const;
    int count(Suit suit) const;

    int getSize() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }

    std::vector<Card> getCards() const { return cards_; }
    std::map<int, Card> getMapCards() const;

    /// One group for each rank, or each suit, that is present, in the order of their enumerations.
    std::vector<Group> splitByRank() const;
    std::vector<Group> splitBySuit() const;

    /// The first of the highest cards, in the order of the current game or in the one given. The
    /// invalid card when the group is empty.
    Card getBiggestCard() const;
    Card getBiggestCard(const CardHelper& order) const;

private:
    std::vector<Card> cards_;
};

/// Whether `b` may be played over `a` in the current game.
bool operator<(const Group& a, const Group& b);
bool operator>(const Group& a, const Group& b);

/// Whether the two plays tie, which no game allows. To compare contents, compare `getCards()`.
bool operator==(const Group& a, const Group& b);

}  // namespace korvani
