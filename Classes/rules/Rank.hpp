/*
 * Defines the ranks and a value type for them, whose equality goes by type alone while its
 * ordering follows the current game.
 */
#pragma once

#include <compare>

namespace korvani {

// `Logic::ranksFrom` counts on these values running from 0 to 12 without a gap.
enum class RankType { Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace, Two };

class Rank {
public:
    static constexpr int Count = 13;

    constexpr Rank(RankType type) : type_(type) {}

    constexpr RankType getType() const { return type_; }

    bool operator==(const Rank&) const = default;

    /// By the order of the current game.
    std::weak_ordering operator<=>(const Rank& other) const;

private:
    RankType type_;
};

}  // namespace korvani
