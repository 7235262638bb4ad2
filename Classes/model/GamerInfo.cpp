/*
 * Reads a player from JSON, writes it back, and clears parts of it between hands and sign-ins. The
 * state lies in four pieces, namely account, star, standing and hand, and the copies and resets
 * differ in which of them they touch. `update` parses the text once and passes the document to one
 * reader each for account, standing and hand. The account has two sets of keys: `parse` stores the
 * underscored ones, and `parseLoginRequest` sends the plain ones.
 */
#include "Classes/model/GamerInfo.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include "Classes/net/JsonUtils.hpp"

namespace korvani {
namespace {

using JsonUtils::Document;
using JsonUtils::parseToVar;
using Cards = GamerInfo::Cards;

/// The last of the members that is an int. Booleans and fractions do not count here.
std::optional<int> lastIntOf(const Document& player, std::initializer_list<const char*> keys) {
    // With `_type` 1 and `playerType` 2 the result is 2. It stays empty if neither is an int,
    // which tells an absent member from a 0.
    std::optional<int> last;
    for (const char* key : keys) {
        const std::string text = JsonUtils::getJsonFromJsonByName(player, key);
        const char* const end = text.data() + text.size();
        int number = 0;
        // The text must be a number to its very end: `12` passes, `1.5` stops at the dot, and
        // `99999999999` is out of range.
        if (const auto read = std::from_chars(text.data(), end, number);
            read.ec == std::errc() && read.ptr == end)
            last = number;
    }
    return last;
}

/// Leaves `list` as it is, and returns false, when the member has no elements.
template <class Element>
bool readList(const Document& player, const std::string& key, std::vector<Element>& list) {
    const std::vector<int> numbers = JsonUtils::getListIndexFromJsonByName(player, key);
    if (!numbers.empty())
        list = std::vector<Element>(numbers.begin(), numbers.end());
    return !numbers.empty();
}

void readGroups(const Document& player, const std::string& key, std::vector<Cards>& groups) {
    // Collected aside, so that an absent or empty member leaves the old groups alone.
    std::vector<Cards> read;
    for (const std::vector<int>& ids : JsonUtils::getListOfListIndexFromJsonByName(player, key))
        read.emplace_back(ids.begin(), ids.end());
    if (!read.empty())
        groups = std::move(read);
}

template <class Element>
Element elementAt(const std::vector<Element>& list, int index) {
    // Of three rows, index 2 is the last; 3 and -1 both give a default element.
    return index >= 0 && index < std::ssize(list) ? list[index] : Element();
}

/// Chips and experience come from the server, so a sum may overflow: it then wraps around.
template <class Number>
Number wrappingSum(Number a, std::make_unsigned_t<Number> b) {
    // Unsigned addition wraps by definition, whereas signed overflow would be undefined. The
    // largest int plus 1 becomes the smallest.
    return static_cast<Number>(static_cast<std::make_unsigned_t<Number>>(a) + b);
}

}  // namespace

std::unique_ptr<GamerInfo> GamerInfo::create(const std::string& json) {
    return std::make_unique<GamerInfo>(json);
}

GamerInfo::GamerInfo(const std::string& json) {
    update(json);
}

GamerInfo::GamerInfo(std::string userName, std::string thirdPartyId, std::string imgUrl, std::string email,
                     long long chip, int xp, AccountType type, std::string token)
    : account_{
          std::move(userName), std::move(thirdPartyId), std::move(imgUrl), std::move(email), chip, xp, type,
          std::move(token)} {}

// Takes star and hand along, which the copy constructor does not: `GamerInfo a = b;` and `a = b;`
// give different players.
GamerInfo& GamerInfo::operator=(const GamerInfo& other) {
    account_ = other.account_;
    star_ = other.star_;
    hand_ = other.hand_;
    return *this;
}

void GamerInfo::update(const std::string& json) {
    const Document player(json);
    updateAccount(player);
    updateStanding(player);
    updateHand(player);
}

void GamerInfo::updateAccount(const Document& player) {
    parseToVar({"_userName", "playerId", "id"}, player, account_.userName);
    parseToVar({"_thirdPartyId", "socialId"}, player, account_.thirdPartyId);
    parseToVar({"_imgUrl", "avatar"}, player, account_.imgUrl);
    parseToVar({"_email", "email"}, player, account_.email);
    parseToVar({"_chip", "coin", "playerCoin"}, player, account_.chip);
    parseToVar({"_xp", "experience", "xp"}, player, account_.xp);
    parseToVar({"_token", "token"}, player, account_.token);
    parseToVar({"star"}, player, star_);
    if (const auto type = lastIntOf(player, {"_type", "playerType"}))
        account_.type = static_cast<AccountType>(*type);
}

void GamerInfo::updateStanding(const Document& player) {
    parseToVar({"admin"}, player, standing_.admin);
    parseToVar({"waiting"}, player, standing_.waiting);
    parseToVar({"ready"}, player, standing_.ready);
    parseToVar({"playing"}, player, standing_.playing);
}

void GamerInfo::updateHand(const Document& player) {
    parseToVar({"winCoin"}, player, hand_.winChip);
    parseToVar({"isInTurn"}, player, hand_.inTurn);
    parseToVar({"binhDone"}, player, hand_.binhDone);
    parseToVar({"baoSamStatus"}, player, hand_.statusBaoSam);
    // `winStatus` beats `rank` when both are ints.
    if (const auto rank = lastIntOf(player, {"rank", "winStatus"}))
        hand_.rank = WinnerRankHelper::getWinnerRank(*rank);
    // An id that yields the default card counts as no card, and so does not replace the one held.
    if (int id = 0; parseToVar({"card"}, player, id) && Card(id) != Card())
        hand_.handleCard = Card(id);

    // Mau binh sends its three rows under the same name as a flat hand.
    if (!readList(player, "cards", hand_.cards))
        readGroups(player, "cards", hand_.cardsArr);
    // An empty list cannot clear these cards. That takes a setter or `resetPrevGameInfo`.
    readList(player, "handCards", hand_.handCards);
    readList(player, "eatCards", hand_.eatCards);
    readList(player, "beatCards", hand_.beatCards);
    readGroups(player, "phomCards", hand_.phomCards);
    readList(player, "chiPoints", hand_.chiPoints);
}

std::string GamerInfo::parseLoginRequest() const {
    return JsonUtils::parseOrderedFormat({
        {"playerId", account_.userName},
        {"socialId", account_.thirdPartyId},
        {"avatar", account_.imgUrl},
        {"email", account_.email},
        {"playerType", AccountUtils::getName(account_.type)},
        {"token", account_.token},
    });
}

// Each key must also be among those that `updateAccount` reads, or its field is lost on loading.
// Star, standing and hand are not stored.
std::string GamerInfo::parse() const {
    return JsonUtils::parseOrderedFormat({
        {"_userName", account_.userName},
        {"_thirdPartyId", account_.thirdPartyId},
        {"_imgUrl", account_.imgUrl},
        {"_email", account_.email},
        {"_chip", account_.chip},
        {"_xp", account_.xp},
        {"_type", account_.type},
        {"_token", account_.token},
    });
}

// Star and standing stay as well.
void GamerInfo::init() {
    account_ = {};
    hand_.winChip = 0;
    hand_.timeOut = 0;
    hand_.binhDone = false;
    hand_.rank = WinnerRank::None;
    hand_.inTurn = false;
    hand_.statusBaoSam = SamUndecided;
    hand_.onBaoSam = false;
    hand_.dealCardsDone = false;
    hand_.showControl = false;
}

// Leaves the cards, and whether the player is host, waiting or ready.
void GamerInfo::resetTempData() {
    standing_.playing = false;
    hand_.rank = WinnerRank::None;
    hand_.inTurn = false;
    hand_.timeOut = 0;
    hand_.winChip = 0;
}

void GamerInfo::resetPrevGameInfo() {
    // The new standing is built from the old `admin` before it is assigned. The other flags become
    // false and the kicked list empties.
    standing_ = {.admin = standing_.admin};
    hand_ = {};
}

void GamerInfo::clearSocialInfo() {
    account_.thirdPartyId.clear();
    account_.email.clear();
    account_.imgUrl.clear();
}

// Together with `clearSocialInfo` this empties the account except for its type.
void GamerInfo::clearGamerInfo() {
    account_.userName.clear();
    account_.token.clear();
    account_.xp = 0;
    account_.chip = 0;
    hand_.winChip = 0;
}

GamerInfo& GamerInfo::operator+=(long long chip) {
    account_.chip = wrappingSum(account_.chip, chip);
    return *this;
}

GamerInfo& GamerInfo::operator-=(long long chip) {
    // Negated only after the cast, since the smallest `long long` has no positive counterpart.
    // Taking 30 from 100 adds 2^64 - 30, which wraps to 70.
    account_.chip = wrappingSum(account_.chip, -static_cast<unsigned long long>(chip));
    return *this;
}

// Only the postfix form exists, and it returns nothing.
void GamerInfo::operator++(int) {
    account_.xp = wrappingSum(account_.xp, 1);
}

void GamerInfo::operator--(int) {
    // The -1 turns into the largest unsigned value, and adding that takes one off. From 0 it goes
    // to -1.
    account_.xp = wrappingSum(account_.xp, -1);
}

void GamerInfo::removeKicked(const GamerInfo* gamer) {
    // Compares addresses and erases one entry. `addKicked` does not look for duplicates, so a
    // player added twice needs two calls.
    if (const auto found = std::ranges::find(standing_.kicked, gamer); found != standing_.kicked.end())
        standing_.kicked.erase(found);
}

void GamerInfo::removeCards(const Cards& cards) {
    // Every copy of a card goes, and a card not held is skipped. `handCards` and `selectedCards`
    // keep theirs.
    for (const Card card : cards)
        std::erase(hand_.cards, card);
}

Cards GamerInfo::getCardsArrAt(int row) const {
    return elementAt(hand_.cardsArr, row);
}

// A 0 may be a real score or a row that does not exist.
int GamerInfo::getChiPointAt(int row) const {
    return elementAt(hand_.chiPoints, row);
}

Cards GamerInfo::getPhomCardsAt(int meld) const {
    return elementAt(hand_.phomCards, meld);
}

}  // namespace korvani
