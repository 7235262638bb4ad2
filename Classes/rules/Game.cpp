/*
 * Turns each move of the local player into one request to the current table. A move method
 * supplies its action and, where cards matter, their ids. `Game::request` then adds the game type
 * and module, both read through the virtual `getGameType`, so a subclass that inherits a move
 * still sends it under its own game: a pass in Sam loc carries the `Thirteen` action with the
 * `SamLoc` type.
 */
#include "Classes/rules/Game.hpp"

#include "Classes/net/ModuleType.hpp"
#include "Classes/net/TableRequest.hpp"

namespace korvani {
namespace {

engine::ValueVector idsOf(const std::vector<Card>& cards) {
    engine::ValueVector ids;
    for (const Card& card : cards)
        ids.emplace_back(card.getIndex());
    return ids;
}

}  // namespace

void Game::request(unsigned char action, engine::ValueMap params) const {
    requestAtTable(getGameType(), getModuleType(), action, std::move(params));
}

void Game::Thirteen::requestPassTurn() {
    request(ModuleType::Game::Thirteen::Pass);
}

void Game::Thirteen::requestPlaceCards(const std::vector<Card>& cards) {
    // The server gets the last card first.
    request(ModuleType::Game::Thirteen::PlaceCards, {{"cards", idsOf({cards.rbegin(), cards.rend()})}});
}

void Game::SamLoc::requestBaoSam() {
    request(ModuleType::Game::SamLoc::BaoSam);
}

void Game::SamLoc::requestBoSam() {
    request(ModuleType::Game::SamLoc::BoSam);
}

Game::ChinesePoker* Game::ChinesePoker::getInstance() {
    static ChinesePoker instance;
    return &instance;
}

// The ids go out in the order given, not reversed as in `requestPlaceCards`, and they go out when
// `ready` is false too.
void Game::ChinesePoker::requestDone(bool ready, const std::vector<Card>& cards) {
    request(ModuleType::Game::ChinesePoker::Done, {{"ready", ready}, {"cards", idsOf(cards)}});
}

void Game::ChinesePoker::submitSwap(const std::vector<Card>& cards) {
    request(ModuleType::Game::ChinesePoker::SwapCards, {{"cards", idsOf(cards)}});
}

Game::Phom* Game::Phom::getInstance() {
    static Phom instance;
    return &instance;
}

void Game::Phom::requestGetCard() {
    request(ModuleType::Game::Phom::PlayerGetCard);
}

void Game::Phom::requestPlaceCard(Card card) {
    request(ModuleType::Game::Phom::PlayerPlaceCard, {{"card", card.getIndex()}});
}

}  // namespace korvani
