#pragma once

#include <vector>

#include "server/accounts/Player.hpp"

namespace korvani::server {

/// The computer players. They are the same at every start, so no account can come to share a name with one.
std::vector<Player> computerCast();

}  // namespace korvani::server
