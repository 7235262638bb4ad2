#pragma once

#include "Classes/rules/ChinesePokerRows.hpp"
#include "Classes/table/cards/SlotCards.hpp"

namespace korvani::chinesepoker::Cards {

/// The face-down stack into which a seat's cards are dealt.
class Deal final : public SlotCards {
public:
    static Deal* create() { return engine::make<Deal>(); }
    Deal() : SlotCards({.slots = HandSize}) {}

private:
    /// The wave ends as its last card lands.
    float secondsAfterWave() const override { return 0; }
};

}  // namespace korvani::chinesepoker::Cards
