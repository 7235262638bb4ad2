#pragma once

#include "Classes/table/seats/GamerNode.hpp"

namespace korvani {

/// A seat in a game that is played in turns. It dims while its player has passed, and at the end fans out
/// the cards that are left.
class TurnGamer : public GamerNode {
public:
    void animation() override;
    void showCards(const std::vector<Card>& cards) override;
    void showHighLight(const std::vector<Card>& cards) override { showCards_->highLightCards(cards); }
    void newGame() override;

protected:
    virtual void fadeDealCardsTo(float seconds, int opacity);

    void onRestored() override;
    void onEndGame() override;

    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;

private:
    void brightenAvatar();
    void onPassTurn(int seat);
    void onChangeTurn(int seat, bool newRound);

    GamerCards* showCards_ = nullptr;
};

}  // namespace korvani
