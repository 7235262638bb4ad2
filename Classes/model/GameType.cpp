/*
 * Gives each game its names and its module code, and finds the game that belongs to a code.
 */
#include "Classes/model/GameType.hpp"

#include "Classes/model/EnumTable.hpp"

namespace korvani::GameTypeHelper {
namespace {

// The names default to empty strings, not null, because the getters build a `std::string` from
// them.
struct Game {
    const char* name = "";
    const char* shortName = "";
    const char* veryShortName = "";
    unsigned char moduleCode = 0;
};

constexpr std::array Games = {
    Game{"Thirteen", "Tiến lên miền nam", "TLMN", 35},
    Game{"ThirteenCounter", "Tiến lên đếm lá", "TLDL", 36},
    Game{"ChinesePoker", "Mậu binh", "Mậu binh", 37},
    Game{"SamLoc", "Sâm Lốc", "Sâm Lốc", 38},
    Game{"Phom", "Phỏm", "Phỏm", 39},
    Game{"XiTo", "Xì Tố", "Xì Tố", 40},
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

// Searches the same rows that `getModuleByType` reads, so the two directions cannot drift apart.
// Code 38 gives `SamLoc`; a code without a row, such as 12, gives `Thirteen`, just as 35 does.
GameType getTypeByModule(unsigned char moduleCode) {
    for (const GameType type : getTypes()) {
        if (getModuleByType(type) == moduleCode)
            return type;
    }
    return GameType::Thirteen;
}

}  // namespace korvani::GameTypeHelper
