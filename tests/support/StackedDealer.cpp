/*
 * Builds a deck whose front holds the hands a test asked for. stack() keeps the wanted cards, and
 * the next call of the dealer consumes them: tryDeal() fills each hand from a fresh shuffle, and a
 * deck with an accidental lucky hand is thrown away and dealt anew, up to Attempts times.
 */
#include "tests/support/StackedDealer.hpp"

#include <optional>
#include <stdexcept>

#include "server/computers/SheddingTactics.hpp"
#include "server/games/Terms.hpp"
#include "server/table/Table.hpp"
#include "tests/support/CardNotation.hpp"

namespace korvani::test {
namespace {

using server::Cards;

constexpr int Attempts = 1000;

bool isLucky(GameType game, const Group& hand) {
    const Logic& rules = Logic::forGame(game);
    return !rules.getInstants(hand).empty() ||
           (game == GameType::SamLoc && server::tactics::daresSam(rules, hand));
}

/// Nothing when chance has made a lucky hand.
std::optional<Cards> tryDeal(const server::Table& table, std::map<int, Cards> hands) {
    Cards rest = server::dealShuffled(table);
    for (const auto& [seat, hand] : hands)
        std::erase_if(rest, [wanted = Group(hand)](Card card) { return wanted.contain(card); });

    Cards deck;
    const int size = server::termsOf(table.game()).handSize;
    for (const server::Player* player : table.players()) {
        Cards& hand = hands[table.seatOf(*player)];
        // Taken before chance adds a card: a hand written out in full may be lucky, since the test
        // chose it.
        const bool isWrittenOut = std::ssize(hand) == size;
        for (; std::ssize(hand) < size; rest.pop_back())
            hand.push_back(rest.back());
        if (!isWrittenOut && isLucky(table.game(), Group(hand)))
            return std::nullopt;
        deck.insert(deck.end(), hand.begin(), hand.end());
    }
    const Cards& pile = hands[StackedDealer::Pile];
    deck.insert(deck.end(), pile.begin(), pile.end());
    deck.insert(deck.end(), rest.begin(), rest.end());
    return deck;
}

}  // namespace

void StackedDealer::stack(const std::map<int, std::string>& hands) {
    stacked_.clear();
    for (const auto& [seat, text] : hands)
        stacked_[seat] = cards(text);
}

Cards StackedDealer::operator()(const server::Table& table) {
    // Emptied before the first attempt, so the deal after this one has nothing stacked even if
    // this one throws.
    const std::map<int, Cards> hands = std::exchange(stacked_, {});
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::optional<Cards> deck = tryDeal(table, hands);
        // A card that the deck holds twice makes the group smaller than the deck. Such a repeat
        // comes from the stacked cards, so no new shuffle mends it.
        if (deck && Group(*deck).getSize() == std::ssize(*deck))
            return *deck;
    }
    throw std::invalid_argument("the stacked cards repeat, or leave no ordinary deal");
}

}  // namespace korvani::test
