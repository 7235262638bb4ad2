/*
 * Maps a game type to the shared rules object for it. `getInstance` reads the current game at each
 * call, so a pointer kept from it goes on judging by the old game after a change.
 */
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/rules/ChinesePokerLogic.hpp"
#include "Classes/rules/PhomLogic.hpp"
#include "Classes/rules/SamLocLogic.hpp"
#include "Classes/rules/ThirteenLogic.hpp"

namespace korvani {
namespace {

/// Stands in for the games that are announced but cannot be played yet.
class NoRules final : public Logic {
public:
    // With no ranks and no rules, `canBeat` is false for any two groups.
    NoRules() : Logic(GameType::XiTo, {}) {}

    GroupType parseType(const Group&) const override { return GroupType::Invalid; }
};

}  // namespace

const Logic* Logic::getInstance() {
    return &forGame(GameTypeManager::getInstance()->getType());
}

const Logic& Logic::forGame(GameType game) {
    static const auto thirteen = Thirteen::create();
    static const auto samLoc = SamLoc::create();
    static const NoRules none;
    switch (game) {
        case GameType::Thirteen:
        case GameType::ThirteenCounter: return *thirteen;
        case GameType::ChinesePoker: return *ChinesePoker::create();
        case GameType::SamLoc: return *samLoc;
        case GameType::Phom: return *Phom::create();
        default: return none;
    }
}

}  // namespace korvani
