#include "Classes/ui/CodeMessage.hpp"

#include <algorithm>

#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/net/Code.hpp"
#include "engine/base/Text.hpp"

namespace korvani {

std::string codeMessage(int code) {
    std::string message = Code::getCodeDescription(code, false);
    if (code != Code::CoinSmallerBet)
        return message;
    // The ratio came from the server, and may be more than an int holds.
    const float bets =
        data::RequireGameChipXTime.get(GameTypeManager::getInstance()->getType(), RoomIndex::Common);
    return engine::format(message.c_str(), bets > 0 ? static_cast<int>(std::min(bets, 1e9f)) : 0);
}

}  // namespace korvani
