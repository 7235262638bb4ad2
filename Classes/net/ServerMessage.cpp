/*
 * Gives typed access to a received JSON object and applies it to the model. Plain reads use the
 * document parsed at construction, while `member` and `body` build new messages from the inner
 * text. The lookups of players and tables join those reads with the shared managers, so their
 * results depend on the model at the time of the call.
 */
#include "Classes/net/ServerMessage.hpp"

#include <iterator>

#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/ParseUtils.hpp"
#include "engine/base/Limits.hpp"

namespace korvani {

std::vector<int> ServerMessage::numbers(const std::string& key) const {
    return JsonUtils::getListIndexFromJsonByName(document_, key);
}

std::vector<Card> ServerMessage::cards(const std::string& key) const {
    const std::vector<int> ids = numbers(key);
    return {ids.begin(), ids.end()};
}

// An absent member gives a message of empty text, whose own reads all give defaults, so calls can
// be chained without a check.
ServerMessage ServerMessage::member(const std::string& key) const {
    return ServerMessage(JsonUtils::getJsonFromJsonByName(document_, key));
}

// ParseUtils takes text, so each call parses the message again.
int ServerMessage::code() const {
    return ParseUtils::parseCode(json_);
}

ServerMessage ServerMessage::body() const {
    return ServerMessage(ParseUtils::parseJsonBody(json_));
}

// The check keeps -1 from being looked up as a seat; a message that itself says -1 counts as
// absent too.
GamerInfo* ServerMessage::seatedGamer(const std::string& key) const {
    const int index = number(key);
    return index == Absent ? nullptr : PositionManager::getInstance()->getGamerAt(index);
}

GamerInfo* ServerMessage::gamerAt(const TableInfo& table, const std::string& key) const {
    const int index = number(key);
    return index == Absent ? nullptr : table.getGamerAt(index);
}

GameType ServerMessage::game() const {
    return GameTypeHelper::getTypeByModule(static_cast<unsigned char>(number("zoneId")));
}

RoomIndex ServerMessage::room() const {
    return RoomHelper::getMap()[number("roomId")];
}

bool ServerMessage::namesTable() const {
    return number("zoneId") != Absent && number("roomId") != Absent && tableId() != Absent;
}

// Table ids are unique only together with game and room here, so all three must match. `table` is
// tested first because the last comparison dereferences it.
TableInfo* ServerMessage::currentTable() const {
    TableInfo* const table = TableManager::getInstance()->getCurrentTable();
    const GameType currentGame = GameTypeManager::getInstance()->getType();
    const bool matches = table && game() == currentGame && room() == data::TableFooterSort.get(currentGame) &&
                         static_cast<unsigned>(tableId()) == table->getId();
    return matches ? table : nullptr;
}

// The two flags are reset and notify: `Quietly` gives false and false, `Notify` false and true,
// `ResetAndNotify` true and true.
GamerInfo* ServerMessage::updateGamer(GamerUpdate update) const {
    return GamerManager::getInstance()->updateGamer(json_, update == GamerUpdate::ResetAndNotify,
                                                    update != GamerUpdate::Quietly);
}

void ServerMessage::updateGamers(GamerUpdate update, const std::function<void(int, GamerInfo&)>& then) const {
    std::map<int, std::string> players = ParseUtils::parseJsonBodyToMapObj(json_);
    // The map is ordered by seat, so the cut keeps the lowest seats. The size check also keeps
    // `std::next` from running past the end.
    if (players.size() > engine::limits::ShortListEntries)
        players.erase(std::next(players.begin(), engine::limits::ShortListEntries), players.end());
    for (const auto& [seat, player] : players) {
        GamerInfo* const gamer = ServerMessage(player).updateGamer(update);
        if (gamer && then)
            then(seat, *gamer);
    }
}

}  // namespace korvani
