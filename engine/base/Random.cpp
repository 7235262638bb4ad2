/*
 * Draws everything from one shared generator, so an extra draw anywhere changes all the later ones
 * until the next `seed`.
 */
#include "engine/base/Random.hpp"

#include <random>

namespace engine::random {
namespace {

std::mt19937& generator() {
    static std::mt19937 shared;
    return shared;
}

}  // namespace

void seed(std::uint32_t value) {
    generator().seed(value);
}

std::uint32_t bits() {
    return generator()();
}

// `low` must not exceed `high`; equal bounds give that number.
int between(int low, int high) {
    return std::uniform_int_distribution(low, high)(generator());
}

float real(float low, float high) {
    return std::uniform_real_distribution(low, high)(generator());
}

}  // namespace engine::random
