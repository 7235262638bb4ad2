/*
 * Keeps cards sorted by id and free of duplicates, and builds the counts, splits and comparisons
 * of groups on that. The constructor and `add` set up the order, and removal cannot disturb it.
 * The biggest card depends on a card order, and the operators ask the rules of the current game,
 * so their answers may change with the game.
 */
#include "Classes/rules/Group.hpp"

#include <algorithm>

#include "Classes/rules/CardHelper.hpp"
#include "Classes/rules/Logic.hpp"

namespace korvani {
namespace {

bool hasLowerId(Card a, Card b) {
    return a.getIndex() < b.getIndex();
}

template <class KeyOf>
std::vector<Group> splitBy(const Group& group, KeyOf keyOf) {
    // The map sorts the parts by key, and the cards arrive in id order, so each part is filled in
    // order too.
    std::map<decltype(keyOf(Card())), Group> byKey;
    for (const Card card : group)
        byKey[keyOf(card)].add(card);

    std::vector<Group> parts;
    parts.reserve(byKey.size());
    for (auto& [key, part] : byKey)
        parts.push_back(std::move(part));
    return parts;
}

}  // namespace

Group::Group(std::vector<Card> cards) : cards_(std::move(cards)) {
    // `std::unique` drops only equal neighbours, so the sort has to come first.
    std::ranges::sort(cards_, hasLowerId);
    cards_.erase(std::unique(cards_.begin(), cards_.end()), cards_.end());
}

void Group::add(Card card) {
    if (!contain(card))
        cards_.insert(std::ranges::lower_bound(cards_, card, hasLowerId), card);
}

void Group::add(const Group& other) {
    // Adding a group to itself changes nothing: each card is already there, so no insertion upsets
    // the loop.
    for (const Card card : other)
        add(card);
}

void Group::remove(Card card) {
    std::erase(cards_, card);
}

void Group::remove(const Group& other) {
    // Walks a copy, for `other` may be this very group.
    for (const Card card : other.getCards())
        remove(card);
}

bool Group::contain(Card card) const {
    return std::ranges::find(cards_, card) != cards_.end();
}

bool Group::contain(const Group& other) const {
    return std::ranges::all_of(other, [this](Card card) { return contain(card); });
}

int Group::count(Rank rank) const {
    return static_cast<int>(std::ranges::count(cards_, rank, &Card::getRank));
}

int Group::count(Suit suit) const {
    return static_cast<int>(std::ranges::count(cards_, suit, &Card::getSuit));
}

std::map<int, Card> Group::getMapCards() const {
    std::map<int, Card> byId;
    for (const Card card : cards_)
        byId.emplace(card.getIndex(), card);
    return byId;
}

std::vector<Group> Group::splitByRank() const {
    // Keyed by `RankType`, as `Rank` itself compares by the current game's order.
    return splitBy(*this, [](Card card) { return card.getRank().getType(); });
}

std::vector<Group> Group::splitBySuit() const {
    return splitBy(*this, [](Card card) { return card.getSuit().getType(); });
}

Card Group::getBiggestCard() const {
    return getBiggestCard(*CardHelper::getInstance());
}

Card Group::getBiggestCard(const CardHelper& order) const {
    if (empty())
        return {};
    return *std::ranges::max_element(cards_, [&](Card a, Card b) { return order.isLower(a, b); });
}

bool operator<(const Group& a, const Group& b) {
    // Two groups that no rule joins give false both ways, so this is no order to sort by.
    return Logic::getInstance()->canBeat(a, b);
}

bool operator>(const Group& a, const Group& b) {
    return b < a;
}

bool operator==(const Group& a, const Group& b) {
    return Logic::getInstance()->equal(a, b);
}

}  // namespace korvani
