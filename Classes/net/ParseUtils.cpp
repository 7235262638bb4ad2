/*
 * Splits a decoded frame by position, and reads the shared members of replies through JsonUtils.
 * Missing bytes and members fall back to defaults, so callers need no length checks of their own.
 */
#include "Classes/net/ParseUtils.hpp"

#include <charconv>

#include "Classes/net/Code.hpp"
#include "Classes/net/JsonUtils.hpp"

namespace korvani::ParseUtils {
namespace {

unsigned char byteAt(const std::string& frame, std::size_t index) {
    return index < frame.size() ? frame[index] : 0;
}

// "3" gives 3 and "12a" gives 12. A name that does not start with a number, or whose number
// overflows an int, leaves the 0.
int seatNamed(const std::string& name) {
    int seat = 0;
    std::from_chars(name.data(), name.data() + name.size(), seat);
    return seat;
}

}  // namespace

unsigned char parseModule(const std::string& frame) {
    return byteAt(frame, 0);
}

unsigned char parseEvent(const std::string& frame) {
    return byteAt(frame, 1);
}

unsigned char parseAction(const std::string& frame) {
    return parseEvent(frame);
}

// A frame of just the two header bytes gives an empty text.
std::string parseInfo(const std::string& frame) {
    return frame.size() > HeaderBytes ? frame.substr(HeaderBytes) : "";
}

// `code` is preset because the read leaves it untouched when the member is absent or of the wrong
// kind.
int parseCode(const std::string& json) {
    int code = Code::Invalid;
    JsonUtils::parseJsonToVar(json, "code", code);
    return code;
}

int parseCode(const engine::ValueMap& values) {
    const auto member = values.find("code");
    const long long* code = member == values.end() ? nullptr : member->second.getIf<long long>();
    return code ? static_cast<int>(*code) : Code::Invalid;
}

std::string parseJsonBody(const std::string& json) {
    return JsonUtils::getJsonFromJsonByName(json, "body");
}

std::vector<TableInfo> parseJsonBodyToTables(const std::string& json) {
    const std::vector<std::string> objects = JsonUtils::getChildJsonFromJsonByName(json, "tables");
    // Built in place, because a copy of a table leaves its password behind.
    return {objects.begin(), objects.end()};
}

// The int keys put seat 2 before seat 10, which the names as strings would not. If two names give
// one seat, the later in string order stays: "1" wins over "01".
std::map<int, std::string> parseJsonBodyToMapObj(const std::string& json) {
    std::map<int, std::string> players;
    for (const auto& [name, player] : JsonUtils::getMapChildJsonFromJsonByName(json, "players"))
        players[seatNamed(name)] = player;
    return players;
}

// Ids 3 and 17 give "[3,17]"; no cards give "[]".
std::string parseCardsToJson(const std::vector<Card>& cards) {
    std::string ids;
    for (const Card card : cards)
        ids += (ids.empty() ? "" : ",") + std::to_string(card.getIndex());
    return '[' + ids + ']';
}

}  // namespace korvani::ParseUtils
