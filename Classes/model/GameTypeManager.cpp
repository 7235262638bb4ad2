/*
 * Tracks the current and the previous game, and stores the current one at each change.
 */
#include "Classes/model/GameTypeManager.hpp"

#include "Classes/zk/ZKData.hpp"

namespace korvani {
namespace {

const zk::ZKData<GameType> CurrentType("CurrentType", GameType::Thirteen);

}  // namespace

GameTypeManager* GameTypeManager::getInstance() {
    static GameTypeManager instance;
    return &instance;
}

// With no earlier game known, both types start out equal.
GameTypeManager::GameTypeManager() : type_(CurrentType.get()), prevType_(type_) {
    for (const GameType type : GameTypeHelper::getTypes())
        zones_.try_emplace(type, getModule(type), GameTypeHelper::getGameNameByType(type));
}

void GameTypeManager::setType(GameType type) {
    // Setting the current game again makes the previous one equal to it.
    prevType_ = std::exchange(type_, type);
    CurrentType.set(type);
}

}  // namespace korvani
