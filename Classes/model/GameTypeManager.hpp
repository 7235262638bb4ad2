#pragma once

#include <string>

#include "Classes/model/GameType.hpp"

namespace korvani {

/// The game that the player is in, which is remembered between runs.
class GameTypeManager {
public:
    static GameTypeManager* getInstance();

    GameType getType() const { return type_; }

    /// The game that was current before the last `setType`.
    GameType getPrevType() const { return prevType_; }

    void setType(GameType type);

    std::string getGameName() const { return GameTypeHelper::getGameNameByType(type_); }
    unsigned char getModule(GameType type) const { return GameTypeHelper::getModuleByType(type); }

private:
    GameTypeManager();

    GameType type_;
    GameType prevType_;
};

}  // namespace korvani
