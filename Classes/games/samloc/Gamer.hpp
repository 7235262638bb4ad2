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
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): every seat here animates in the plain way
    void animation() override { GamerNode::animation(); }

private:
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
