/*
 * Wraps a SuitType in a small value that knows its colour. The constructor is implicit, so a plain
 * SuitType converts to a Suit.
 */
#pragma once

namespace korvani {

enum class SuitType { Spade, Club, Diamond, Heart };

class Suit {
public:
    // Must match the number of SuitType values.
    static constexpr int Count = 4;

    constexpr Suit(SuitType type) : type_(type) {}

    constexpr SuitType getType() const { return type_; }
    constexpr bool isRed() const { return type_ == SuitType::Diamond || type_ == SuitType::Heart; }
    constexpr bool isBlack() const { return type_ == SuitType::Spade || type_ == SuitType::Club; }

    bool operator==(const Suit&) const = default;

private:
    SuitType type_;
};

}  // namespace korvani
