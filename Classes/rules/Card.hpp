#pragma once

#include <compare>
#include <string>

#include "Classes/rules/Rank.hpp"
#include "Classes/rules/Suit.hpp"

namespace korvani {

/// A playing card, held as the id that the server knows it by: 0 is the 3 of spades, 51 the 2 of hearts.
/// Any other id makes an invalid card, whose rank and suit may lie outside their enumerations.
class Card {
public:
    static constexpr int Count = Rank::Count * Suit::Count;

    constexpr Card() = default;
    constexpr explicit Card(int id) : id_(id) {}
    constexpr Card(Rank rank, Suit suit)
        : id_(static_cast<int>(rank.getType()) * Suit::Count + static_cast<int>(suit.getType())) {}

    constexpr int getIndex() const { return id_; }
    constexpr Rank getRank() const { return static_cast<RankType>(id_ / Suit::Count); }
    constexpr Suit getSuit() const { return static_cast<SuitType>(id_ % Suit::Count); }
    constexpr bool isValid() const { return id_ >= 0 && id_ < Count; }

    /// For debugging: "10Cơ".
    std::string getName() const;

    bool operator==(const Card&) const = default;

    /// By the order of the current game, in which two different cards may be worth the same.
    std::weak_ordering operator<=>(const Card& other) const;

private:
    int id_ = -1;
};

}  // namespace korvani
