#pragma once

#include "Classes/rules/Game.hpp"

namespace korvani {

/// Hands each move to the `Game` of the current game type, so that a table need not know which it is.
class GamePlayManager : public Game {
public:
    static GamePlayManager* getInstance();

    GameType getGameType() const override;
    void requestPassTurn() override;
    void requestPlaceCards(const std::vector<Card>& cards) override;
    void requestDone(bool ready, const std::vector<Card>& cards) override;
    void submitSwap(const std::vector<Card>& cards) override;

private:
    GamePlayManager() = default;

    /// Null for a game that cannot be played yet.
    Game* currentGame();

    Thirteen thirteen_;
    Thirteen::Counter counter_;
    SamLoc samLoc_;
};

}  // namespace korvani
