#pragma once

#include "server/games/SheddingHand.hpp"

namespace korvani::server {

/// Tien len mien nam: played until only one is left with cards, and paid by places.
class ThirteenHand final : public SheddingHand {
public:
    explicit ThirteenHand(Table& table) : SheddingHand(table, 1) {}

private:
    void beginPlay() override { leadFirstRound(true); }
    void onPlayed(Entrant& entrant) override;
    void scoreLastStanding() override;

    void giveNextPlace(Entrant& entrant);
    void freezeIdlers(Entrant& winner);

    std::vector<Entrant*> placed_;
};

/// Tien len dem la: over as soon as one player is out, and paid by the cards left.
class ThirteenCounterHand final : public SheddingHand {
public:
    explicit ThirteenCounterHand(Table& table) : SheddingHand(table, 3) {}

private:
    void beginPlay() override { leadFirstRound(true); }
    void onPlayed(Entrant& entrant) override;
};

}  // namespace korvani::server
