#pragma once

#include <functional>
#include <vector>

#include "Classes/rules/Card.hpp"

namespace korvani::server {

class Table;

using Cards = std::vector<Card>;

/// Gives the deck for a table's next hand. Its players, in seat order, each take their whole hand off the
/// front; what remains is the pile.
using Dealer = std::function<Cards(const Table&)>;

Cards dealShuffled(const Table& table);

/// Cards as they travel.
std::vector<int> idsOf(const Cards& cards);
Cards cardsOf(const std::vector<int>& ids);

}  // namespace korvani::server
