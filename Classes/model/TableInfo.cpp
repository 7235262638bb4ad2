/*
 * Holds a table in two parts: the listing, which is what a table list shows and compares, and the
 * seating, which indexes the same players by seat and by name. `update`, `listAs` and
 * `setTurnSeconds` leave the seating alone, while `addGamer` and `removeGamer` keep its two
 * indexes in step. The seat index is a multimap, so two players reported for one seat are both
 * kept until one of them moves or leaves. Players are borrowed pointers that are never freed here.
 */
#include "Classes/model/TableInfo.hpp"

#include <algorithm>

#include "Classes/model/GamerInfo.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "engine/base/Text.hpp"

namespace korvani {
namespace {

constexpr int DefaultTurnSeconds = 30;

}  // namespace

TableInfo::TableInfo(const std::string& json) {
    update(json);
}

TableInfo::TableInfo(ZoneInfo* zone, unsigned id, std::string name, unsigned index, unsigned maxPlayers,
                     unsigned size, TimerType timer, bool locked, long long chip, bool chiAt, bool needLayout)
    : listing_{id, std::move(name), maxPlayers, size, timer, locked, chip, chiAt},
      zone_(zone),
      index_(index),
      needLayout_(needLayout) {}

TableInfo::TableInfo(const TableInfo& other)
    : listing_(other.listing_), zone_(other.zone_), index_(other.index_), needLayout_(other.needLayout_) {}

TableInfo& TableInfo::operator=(const TableInfo& other) {
    if (this == &other)
        return *this;
    listAs(other);
    index_ = other.index_;
    needLayout_ = other.needLayout_;
    // This copies pointers, so both tables then refer to the same player records.
    seating_ = other.seating_;
    return *this;
}

void TableInfo::update(const std::string& json) {
    using JsonUtils::parseToVar;

    const JsonUtils::Document table(json);
    // Returning here also spares the turn time, which would otherwise be set to the default
    // further down.
    if (!table.isObject())
        return;
    parseToVar({"tableId"}, table, listing_.id);
    parseToVar({"maxPlayers"}, table, listing_.maxPlayers);
    parseToVar({"curentPlayers"}, table, listing_.size);
    parseToVar({"betCoin"}, table, listing_.chip);
    parseToVar({"secure"}, table, listing_.locked);
    parseToVar({"chiAt"}, table, listing_.chiAt);
    parseToVar({"password"}, table, password_);

    // Starts from the default and not from the present timer, so an update without "timeOut"
    // replaces a turn time set earlier.
    int seconds = DefaultTurnSeconds;
    parseToVar({"timeOut"}, table, seconds);
    setTurnSeconds(seconds);
}

bool TableInfo::isListedAs(const TableInfo& other) const {
    // A zone missing on either side counts as a match, since a table read from JSON has none until
    // it is given one. The index and the password are not compared.
    return listing_ == other.listing_ && (!zone_ || !other.zone_ || zone_ == other.zone_);
}

void TableInfo::listAs(const TableInfo& other) {
    listing_ = other.listing_;
    if (other.zone_)
        zone_ = other.zone_;
}

std::string TableInfo::getDescription() const {
    return engine::format("id = %d | index = %d | size %d/%d | chip = %llu", listing_.id, index_,
                          listing_.size, listing_.maxPlayers, listing_.chip);
}

void TableInfo::setTurnSeconds(int seconds) {
    const auto types = TimerTypeHelper::getTypes();
    // Only an exact match of the seconds counts; there is no search for the nearest type.
    const auto found = std::ranges::find(types, seconds, TimerTypeHelper::getValue);
    listing_.timer = found == types.end() ? types.front() : *found;
}

void TableInfo::addGamer(unsigned seat, GamerInfo* gamer) {
    seating_.byName.emplace(gamer->getUserName(), gamer);
    // Clearing the old seat first turns a second call into a move: a player added at 2 and then at
    // 4 is left at 4 only. The entry by name is already there, and `emplace` leaves it as it is.
    unseat(gamer);
    seating_.bySeat.emplace(seat, gamer);
}

GamerInfo* TableInfo::getGamerAt(unsigned seat) const {
    const auto [first, last] = seating_.bySeat.equal_range(seat);
    // A multimap keeps equal keys in the order of insertion, so the last of the range is the
    // player seated last.
    return first == last ? nullptr : std::prev(last)->second;
}

std::vector<GamerInfo*> TableInfo::getGamers() const {
    std::vector<GamerInfo*> gamers;
    for (const auto& [seat, gamer] : seating_.bySeat)
        gamers.push_back(gamer);
    return gamers;
}

// Later entries overwrite earlier ones of the same seat, so this agrees with `getGamerAt`, whereas
// `getGamers` lists both players.
std::map<unsigned, GamerInfo*> TableInfo::getMapIndexPlayers() const {
    std::map<unsigned, GamerInfo*> gamers;
    for (const auto& [seat, gamer] : seating_.bySeat)
        gamers[seat] = gamer;
    return gamers;
}

bool TableInfo::isExistGamer(const GamerInfo* gamer) const {
    return seating_.byName.contains(gamer->getUserName());
}

void TableInfo::removeGamer(const GamerInfo* gamer) {
    // The name decides who leaves, and the pointer stored under it is the one taken off the seats.
    // An unknown name gives an empty handle, and nothing changes.
    if (const auto entry = seating_.byName.extract(gamer->getUserName()))
        unseat(entry.mapped());
}

void TableInfo::removeGamers() {
    // The players must be reset before the maps are cleared, as the maps are the only way to reach
    // them from here.
    for (const auto& [name, gamer] : seating_.byName)
        gamer->resetPrevGameInfo();
    seating_.byName.clear();
    seating_.bySeat.clear();
}

bool TableInfo::playing() const {
    return std::ranges::any_of(seating_.byName, [](const auto& entry) { return entry.second->isPlaying(); });
}

void TableInfo::addLookedIndex(int seat) {
    if (std::ranges::count(seating_.lockedSeats, seat) == 0)
        seating_.lockedSeats.push_back(seat);
}

void TableInfo::clearRequireCards() {
    for (const auto& [name, gamer] : seating_.byName)
        gamer->clearRequireCards();
}

void TableInfo::unseat(const GamerInfo* gamer) {
    std::erase_if(seating_.bySeat, [gamer](const auto& entry) { return entry.second == gamer; });
}

}  // namespace korvani
