/*
 * Counts time in whole microseconds, rounding each step: advancing by 0.0166667 seconds adds
 * 16667.
 */
#include "engine/base/Clock.hpp"

#include <cmath>

namespace engine::clock {
namespace {

std::int64_t microseconds = 0;

}  // namespace

std::int64_t now() {
    return microseconds;
}

void advance(double seconds) {
    microseconds += std::llround(seconds * 1e6);
}

}  // namespace engine::clock
