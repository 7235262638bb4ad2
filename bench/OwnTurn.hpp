#pragma once

#include <string>
#include <vector>

#include "bench/ServerTap.hpp"

namespace bench {

/// Why the frames that the server sent to the game show no turn of its own player, with the turn's time
/// running, all through the time from `from` to `to`; empty when they show one.
std::string whyNoOwnTurn(const std::vector<ServerTap::Frame>& frames,
                         std::chrono::steady_clock::time_point from,
                         std::chrono::steady_clock::time_point to);

}  // namespace bench
