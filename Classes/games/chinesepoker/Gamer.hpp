#pragma once

#include "Classes/model/types/RoundType.hpp"
#include "Classes/table/seats/FourSeats.hpp"
#include "Classes/table/seats/GamerNode.hpp"

namespace korvani::chinesepoker {

class CardsState;

namespace Cards {
class Hand;
}

/// A seat of Mau binh. It shows whether its player is done arranging, and then each round of the comparison.
class Gamer : public GamerNode, public FourSeats<Gamer> {
public:
    void updateState(AvatarState state) override;
    void onWin(WinnerRank rank) override;
    void newGame() override;

private:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;

    void onGamerChanged() override;
    void onRestored() override;
    void onEndGame() override;
    void onDealCardsDone();

    bool isOpponentInHand() const;
    /// Tells whether the player is arranging or done, when `shown` and he is an opponent still in the hand.
    void updateCardsState(bool shown);
    bool isCompared() const;
    void onCompare();
    void showRound(RoundType round);
    void showPoints(RoundType round);
    void lightCards(bool acesOnly);

    Cards::Hand* hand() const;

    CardsState* cardsState_ = nullptr;
};

}  // namespace korvani::chinesepoker
