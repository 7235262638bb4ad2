/*
 * Offers each game's card order behind one interface, by wrapping the static tables of CardValues
 * in virtual calls. getInstance() asks for the current game at each call, so a pointer kept across
 * a change of game still gives the old order. The face style is one stored value, shared by the
 * helpers of all games.
 */
#include "Classes/rules/CardHelper.hpp"

#include "Classes/model/GameTypeManager.hpp"
#include "Classes/rules/CardValues.hpp"
#include "Classes/zk/ZKData.hpp"

namespace korvani {
namespace {

const zk::ZKData<CardUIType> CurrentCardType("CurrentCardType", CardUIType::Style0);

template <class Utils>
class GameCardHelper final : public CardHelper {
public:
    int rankValue(RankType rank) const override { return Utils::rankValue(rank); }
    int suitValue(SuitType suit) const override { return Utils::suitValue(suit); }
    int cardValue(int id) const override { return Utils::cardValue(id); }
};

using ThirteenCardHelper = GameCardHelper<ThirteenUtils>;
using ChinesePokerCardHelper = GameCardHelper<ChinesePokerUtils>;
using SamLocCardHelper = GameCardHelper<SamLocUtils>;
using PhomCardHelper = GameCardHelper<PhomUtils>;

}  // namespace

const CardHelper* CardHelper::getInstance() {
    return &forGame(GameTypeManager::getInstance()->getType());
}

// The helpers are static, so the reference stays valid until the program ends and nobody must
// delete it.
const CardHelper& CardHelper::forGame(GameType game) {
    static const ThirteenCardHelper thirteen;
    static const ChinesePokerCardHelper chinesePoker;
    static const SamLocCardHelper samLoc;
    static const PhomCardHelper phom;
    switch (game) {
        case GameType::ChinesePoker: return chinesePoker;
        case GameType::SamLoc: return samLoc;
        case GameType::Phom: return phom;
        // Thirteen's values equal the ids: id 5 has rank 1 and suit 1, worth 1 * 4 + 1 = 5.
        default: return thirteen;
    }
}

CardUIType CardHelper::getType() const {
    return CurrentCardType.get();
}

void CardHelper::setType(CardUIType style) const {
    CurrentCardType.set(style);
}

}  // namespace korvani
