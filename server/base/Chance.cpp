/*
 * Draws whole numbers and pauses from one seeded Mersenne Twister, so both kinds of draw move the
 * same sequence on.
 */
#include "server/base/Chance.hpp"

#include <random>

namespace korvani::server {

struct Chance::Generator {
    std::mt19937 bits;
};

Chance::Chance(std::uint32_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937(seed)})) {}

// Defined here, where `Generator` is complete, because `unique_ptr` needs the full type to delete
// it.
Chance::~Chance() = default;

int Chance::between(int low, int high) {
    return std::uniform_int_distribution(low, high)(generator_->bits);
}

double Chance::seconds(double shortest, double longest) {
    return std::uniform_real_distribution(shortest, longest)(generator_->bits);
}

}  // namespace korvani::server
