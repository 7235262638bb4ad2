#pragma once

#include <array>

#include "Classes/table/seats/FourSeats.hpp"
#include "Classes/table/seats/TurnGamer.hpp"

namespace korvani::phom {

/// A seat that draws from the pile. It has three rows for melds, which nothing shows yet.
class Gamer : public TurnGamer, public FourSeats<Gamer> {
public:
    /// Flies the card that the player has drawn into the own hand, or onto an opponent's stack.
    void getCardFromBoard(engine::Point pilePoint, engine::Size pileCardSize);

private:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;
    void onDiscarded();

    std::array<GamerCards*, 3> resultCards_{};
};

}  // namespace korvani::phom
