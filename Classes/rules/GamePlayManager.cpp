/*
 * Looks up the current game afresh for every move and forwards the move to that game's object, so
 * a change of game type takes effect with the next move. When the lookup gives null, the move is
 * dropped.
 */
#include "Classes/rules/GamePlayManager.hpp"

#include <array>

#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/types/EnumTable.hpp"

namespace korvani {

GamePlayManager* GamePlayManager::getInstance() {
    static GamePlayManager instance;
    return &instance;
}

GameType GamePlayManager::getGameType() const {
    return GameTypeManager::getInstance()->getType();
}

void GamePlayManager::requestPassTurn() {
    if (Game* const game = currentGame())
        game->requestPassTurn();
}

void GamePlayManager::requestPlaceCards(const std::vector<Card>& cards) {
    if (Game* const game = currentGame())
        game->requestPlaceCards(cards);
}

void GamePlayManager::requestDone(bool ready, const std::vector<Card>& cards) {
    if (Game* const game = currentGame())
        game->requestDone(ready, cards);
}

void GamePlayManager::submitSwap(const std::vector<Card>& cards) {
    if (Game* const game = currentGame())
        game->submitSwap(cards);
}

Game* GamePlayManager::currentGame() {
    // The rows carry no key, so their order alone ties them to the game types.
    const std::array<Game*, 5> games{&thirteen_, &counter_, ChinesePoker::create(), &samLoc_, Phom::create()};
    return rowOf(games, getGameType());
}

}  // namespace korvani
