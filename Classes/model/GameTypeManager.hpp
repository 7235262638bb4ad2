#pragma once

#include <map>
#include <string>

#include "Classes/model/ZoneInfo.hpp"
#include "Classes/model/types/GameType.hpp"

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

    /// Never null: an unknown game gets an empty zone, and an unknown code that of Tien len.
    ZoneInfo* getZone(GameType type) { return &zones_[type]; }
    ZoneInfo* getZone(unsigned char moduleCode) {
        return getZone(GameTypeHelper::getTypeByModule(moduleCode));
    }

private:
    GameTypeManager();

    GameType type_;
    GameType prevType_;
    std::map<GameType, ZoneInfo> zones_;
};

}  // namespace korvani
