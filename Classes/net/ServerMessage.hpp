#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/rules/Card.hpp"

namespace korvani {

class GamerInfo;
class TableInfo;

/// Whether applying a player object raises `event::UpdateGamerInfo`, and clears the last result first.
enum class GamerUpdate { Quietly, Notify, ResetAndNotify };

/// The JSON object of a received frame, or one inside it. A member that is absent or of the wrong kind
/// reads as its default, and so does every member of a text that is not JSON.
///
/// A reply has its "code" at the top and its data in the body; a notice has everything at the top.
class ServerMessage {
public:
    /// The default of a seat, a card or a table key.
    static constexpr int Absent = -1;

    explicit ServerMessage(std::string json) : json_(std::move(json)), document_(json_) {}

    const std::string& json() const { return json_; }

    template <class T>
    T get(const std::string& key, T value = {}) const {
        JsonUtils::parseToVar({key}, document_, value);
        return value;
    }

    int number(const std::string& key) const { return get(key, Absent); }
    std::vector<int> numbers(const std::string& key) const;
    std::vector<Card> cards(const std::string& key) const;
    ServerMessage member(const std::string& key) const;

    int code() const;
    ServerMessage body() const;

    int seat() const { return number("playerIdx"); }
    bool namesSeat() const { return seat() != Absent; }

    /// The player on the seat that `key` gives, as the screen shows it or as `table` has it; else null.
    GamerInfo* seatedGamer(const std::string& key = "playerIdx") const;
    GamerInfo* gamerAt(const TableInfo& table, const std::string& key) const;

    /// An unknown game reads as Tien len, and an unknown room as the first.
    GameType game() const;
    RoomIndex room() const;
    int tableId() const { return number("tableId"); }

    /// Whether game, room and table are all given.
    bool namesTable() const;

    /// The current table if the message is about it, else null.
    TableInfo* currentTable() const;

    /// Applies the message, as a player object, to the player's record. Null when it has no user name.
    GamerInfo* updateGamer(GamerUpdate update) const;

    /// Applies the objects of "players" in seat order, and calls `then` after each that has a user name.
    void updateGamers(GamerUpdate update, const std::function<void(int seat, GamerInfo&)>& then = {}) const;

private:
    std::string json_;
    JsonUtils::Document document_;
};

}  // namespace korvani
