#pragma once

#include <cstdint>

/// The one clock of the game. It moves only when the frame loop, or a test, moves it.
namespace engine::clock {

/// Microseconds since the start.
std::int64_t now();

void advance(double seconds);

}  // namespace engine::clock
