#pragma once

#include "Classes/rules/Logic.hpp"
#include "server/games/Dealer.hpp"

namespace korvani::server::tactics {

/// A sound order for thirteen cards of Mau binh, from the top row down.
Cards arrange(const Logic& rules, const Group& hand);

}  // namespace korvani::server::tactics
