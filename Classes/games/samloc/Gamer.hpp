#pragma once

#include "Classes/table/seats/FourSeats.hpp"
#include "Classes/table/seats/TurnGamer.hpp"

namespace korvani::samloc {

/// A seat that also tells whether its player has declared Sam, has declined, or is down to one card.
class Gamer : public TurnGamer, public FourSeats<Gamer> {
public:
    void setDealCardsVisible(bool visible, bool /*all*/) override {
        TurnGamer::setDealCardsVisible(visible, true);
    }
    void animation() override;

private:
    /// Stops what the stack itself runs, such as the bottom seat's deal, before it fades.
    void fadeDealCardsTo(float seconds, int opacity) override;
    void onRestored() override;
    void onEndGame() override;
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;

    bool hasAnswered(int status) const;
    void showAnswer(bool declared, bool declined);
    void hideTexts();

    engine::Node* nodeTxtBaoMot_ = nullptr;
    engine::Node* nodeTxtBaoSam_ = nullptr;
    engine::Node* nodeTxtBoSam_ = nullptr;
};

}  // namespace korvani::samloc
