/*
 * Answers questions about a game from one constant table, reached by the enumerator's number, or
 * searched by module code for the way back.
 */
#include "Classes/model/types/GameType.hpp"

#include "Classes/model/types/EnumTable.hpp"
#include "Classes/net/ModuleType.hpp"

namespace korvani::GameTypeHelper {
namespace {

// The defaults form the row for an unknown game. They are empty strings, not null, because the
// getters build a `std::string` from them.
struct Game {
    const char* name = "";
    const char* shortName = "";
    const char* veryShortName = "";
    unsigned char moduleCode = 0;
};

// The rows must keep the order of `GameType`: `Phom` is number 4 and reads the fifth row.
constexpr std::array Games = {
    Game{"Thirteen", "Tiến lên miền nam", "TLMN", ModuleType::Game::Thirteen},
    Game{"ThirteenCounter", "Tiến lên đếm lá", "TLDL", ModuleType::Game::ThirteenCounter},
    Game{"ChinesePoker", "Mậu binh", "Mậu binh", ModuleType::Game::ChinesePoker},
    Game{"SamLoc", "Sâm Lốc", "Sâm Lốc", ModuleType::Game::SamLoc},
    Game{"Phom", "Phỏm", "Phỏm", ModuleType::Game::Phom},
    Game{"XiTo", "Xì Tố", "Xì Tố", ModuleType::Game::XiTo},
};

}  // namespace

std::string getGameNameByType(GameType type) {
    return rowOf(Games, type).name;
}

std::string getShortGameNameByType(GameType type) {
    return rowOf(Games, type).shortName;
}

std::string getVeryShortGameNameByType(GameType type) {
    return rowOf(Games, type).veryShortName;
}

unsigned char getModuleByType(GameType type) {
    return rowOf(Games, type).moduleCode;
}

GameType getTypeByModule(unsigned char moduleCode) {
    for (const GameType type : getTypes()) {
        if (getModuleByType(type) == moduleCode)
            return type;
    }
    return GameType::Thirteen;
}

}  // namespace korvani::GameTypeHelper
