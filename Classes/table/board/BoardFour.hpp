#pragma once

#include <vector>

#include "Classes/table/board/GameBoard.hpp"

namespace korvani {

class CardSprite;
class DialogBase;
class TableInfo;

/// The board of four seats, which every game uses. It deals, and keeps the seats in step with the players.
class BoardFour : public GameBoard {
protected:
    void dealCards() override;
    void updateGamers() override;

    /// The game's settings dialog, not yet shown.
    virtual DialogBase* openSettings(TableInfo* table) const = 0;
    /// Clears the seats for the next hand.
    virtual void onNewGame();
    /// After a reconnection, has the seats and the control bar rebuild themselves from the players' records.
    void restoreSeats();
    /// Abandons a deal that is under way, without `event::DealCardsDone`.
    void stopDeal();

    GamerNode* botGamer() const { return seatAt(UIPosition::Bot); }

    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    void onEnter() override;
    void onEntered() override;

    /// The middle of the table.
    engine::Node* playCardNode_ = nullptr;

private:
    void findDealOrder();
    void liftOverSeats(GamerNode* seat);
    engine::Action* deal(CardSprite* card, int number);
    void onDealCardsDone();
    void showSettings();

    engine::Node* topNode_ = nullptr;
    std::vector<CardSprite*> dealOrder_;
    engine::Ptr<engine::Action> dealing_;
};

}  // namespace korvani
