#include "Classes/ui/CodeMessage.hpp"

#include <limits>

#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/net/Code.hpp"
#include "engine/base/Text.hpp"

namespace korvani {
namespace {

/// The ratio came from the server as an int, and the largest ints round to a float that no int holds.
int wholeBets(float bets) {
    constexpr float Beyond = 2147483648.0f;
    if (!(bets < Beyond))
        return std::numeric_limits<int>::max();
    if (bets < -Beyond)
        return std::numeric_limits<int>::min();
    return static_cast<int>(bets);
}

}  // namespace

std::string codeMessage(int code) {
    std::string message = Code::getCodeDescription(code, false);
    if (code != Code::CoinSmallerBet)
        return message;
    const float bets =
        data::RequireGameChipXTime.get(GameTypeManager::getInstance()->getType(), RoomIndex::Common);
    return engine::format(message.c_str(), wholeBets(bets));
}

}  // namespace korvani
