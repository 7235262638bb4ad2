#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/model/types/TimerType.hpp"
#include "Classes/rules/Card.hpp"

namespace korvani {

class GamerInfo;
class ZoneInfo;

/// One table: its row in the table list and, for the table we sit at, its seats.
class TableInfo {
public:
    static constexpr unsigned InvalidId = 0xFFFFFFFF;

    TableInfo() = default;
    explicit TableInfo(const std::string& json);
    TableInfo(ZoneInfo* zone, unsigned id, std::string name, unsigned index, unsigned maxPlayers,
              unsigned size, TimerType timer, bool locked, long long chip, bool chiAt, bool needLayout);

    /// Copies the row alone: no password, and nothing of the seats.
    TableInfo(const TableInfo& other);

    /// Copies all but the password. A source without a zone leaves the zone as it is.
    TableInfo& operator=(const TableInfo& other);

    /// Applies a table object of the server. Absent members leave their fields as they are, except that
    /// no "timeOut" means 30 seconds.
    void update(const std::string& json);

    /// Whether the table list would show the two alike.
    bool isListedAs(const TableInfo& other) const;

    /// Takes what the table list shows from `other`; the position in the list and the seats stay.
    void listAs(const TableInfo& other);

    std::string getDescription() const;

    unsigned getId() const { return listing_.id; }
    void setId(unsigned id) { listing_.id = id; }
    bool isValid() const { return listing_.id != InvalidId; }
    const std::string& getName() const { return listing_.name; }
    void setName(std::string name) { listing_.name = std::move(name); }
    ZoneInfo* getZone() const { return zone_; }
    void setZone(ZoneInfo* zone) { zone_ = zone; }
    /// The position in the room's list, from 1.
    unsigned getIndex() const { return index_; }
    void setIndex(unsigned index) { index_ = index; }
    unsigned getCurrentMaxTableSize() const { return listing_.maxPlayers; }
    void setCurrentMaxTableSize(unsigned players) { listing_.maxPlayers = players; }
    /// The number of players that the server last listed.
    unsigned getSize() const { return listing_.size; }
    void setSize(unsigned players) { listing_.size = players; }
    TimerType getTimerType() const { return listing_.timer; }
    void setTimerType(TimerType timer) { listing_.timer = timer; }
    /// A time that no `TimerType` has gives the shortest.
    void setTurnSeconds(int seconds);
    /// Whether the table asks for a password.
    bool isLocked() const { return listing_.locked; }
    void setLocked(bool locked) { listing_.locked = locked; }
    const std::string& getPassword() const { return password_; }
    void setPassword(std::string password) { password_ = std::move(password); }
    /// The bet.
    long long getChip() const { return listing_.chip; }
    void setChip(long long chip) { listing_.chip = chip; }
    /// Whether Mau binh compares the aces.
    bool getChiAt() const { return listing_.chiAt; }
    void setChiAt(bool chiAt) { listing_.chiAt = chiAt; }

    /// Whether the table's row must be drawn again.
    bool isNeedLayout() const { return needLayout_; }
    void requestNeedLayout() { needLayout_ = true; }
    void needLayoutDone() { needLayout_ = false; }

    /// Seats the player, or moves one who is seated already.
    void addGamer(unsigned seat, GamerInfo* gamer);
    /// Of two players given the same seat, the later one.
    GamerInfo* getGamerAt(unsigned seat) const;
    /// In seat order.
    std::vector<GamerInfo*> getGamers() const;
    std::map<unsigned, GamerInfo*> getMapIndexPlayers() const;
    unsigned getGamerCount() const { return static_cast<unsigned>(seating_.byName.size()); }
    bool isExistGamer(const GamerInfo* gamer) const;
    void removeGamer(const GamerInfo* gamer);
    /// Empties the seats; the players forget the last hand.
    void removeGamers();
    /// Whether anybody takes part in a running hand.
    bool playing() const;

    /// The seats that the host has closed.
    const std::vector<int>& getLookedIndexs() const { return seating_.lockedSeats; }
    void addLookedIndex(int seat);
    void clearLookedIndexs() { seating_.lockedSeats.clear(); }

    const std::vector<Card>& getRequireCards() const { return seating_.requireCards; }
    void setRequireCards(std::vector<Card> cards) { seating_.requireCards = std::move(cards); }
    /// Clears the required cards of the players. The table's own stay.
    void clearRequireCards();

private:
    struct Listing {
        unsigned id = InvalidId;
        std::string name;
        unsigned maxPlayers = 4;
        unsigned size = 0;
        TimerType timer{};
        bool locked = false;
        long long chip = 0;
        bool chiAt = false;

        bool operator==(const Listing&) const = default;
    };

    struct Seating {
        std::multimap<unsigned, GamerInfo*> bySeat;
        std::map<std::string, GamerInfo*> byName;
        std::vector<int> lockedSeats;
        std::vector<Card> requireCards;
    };

    void unseat(const GamerInfo* gamer);

    Listing listing_;
    ZoneInfo* zone_ = nullptr;
    unsigned index_ = 0;
    bool needLayout_ = true;
    std::string password_;
    Seating seating_;
};

}  // namespace korvani
