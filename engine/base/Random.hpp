#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

/// The one source of chance of the game. Not for secrets.
namespace engine::random {

/// The same seed gives the same draws. Without a call the seed is a fixed one.
void seed(std::uint32_t value);

/// 32 random bits.
std::uint32_t bits();

/// A whole number from `low` to `high`, both included.
int between(int low, int high);

/// A number from `low` up to, but not including, `high`.
float real(float low, float high);

/// One element of a list that is not empty.
template <class List>
const auto& pick(const List& list) {
    return list[between(0, static_cast<int>(std::size(list)) - 1)];
}

template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[between(0, last)]);
}

}  // namespace engine::random
