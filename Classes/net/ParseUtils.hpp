#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/model/TableInfo.hpp"
#include "Classes/rules/Card.hpp"
#include "engine/base/Value.hpp"

/// Takes a frame apart (module code, action or event code, JSON text) and reads what replies have in
/// common. A code that a short frame lacks reads as 0, which no module and no event has.
namespace korvani::ParseUtils {

constexpr std::size_t HeaderBytes = 2;

unsigned char parseModule(const std::string& frame);
unsigned char parseEvent(const std::string& frame);
unsigned char parseAction(const std::string& frame);
std::string parseInfo(const std::string& frame);

/// The member "code", or `Code::Invalid`.
int parseCode(const std::string& json);
int parseCode(const engine::ValueMap& values);

/// The JSON text of the member "body".
std::string parseJsonBody(const std::string& json);

/// The "tables", in the order given.
std::vector<TableInfo> parseJsonBodyToTables(const std::string& json);

/// The JSON text of each of the "players", by seat.
std::map<int, std::string> parseJsonBodyToMapObj(const std::string& json);

/// The JSON array of the cards' ids.
std::string parseCardsToJson(const std::vector<Card>& cards);

/// Does nothing.
inline void parseValue(const std::string& /*text*/, const std::string& /*key*/, engine::Value& /*value*/) {}

}  // namespace korvani::ParseUtils
