#pragma once

#include <vector>

#include "Classes/rules/Logic.hpp"
#include "tests/support/CardNotation.hpp"

namespace korvani {

struct Named {
    const char* cards;
    GroupType type;
};

struct Found {
    GroupType type;
    const char* hand;
    const char* groups;
};

void expectTypes(const Logic& logic, const std::vector<Named>& cases);
void expectFinds(const Logic& logic, const std::vector<Found>& cases);

/// Each play may be played over all those before it, and over no other.
void expectAscending(const Logic& logic, const std::vector<const char*>& plays);
void expectNeitherBeats(const Logic& logic, const char* one, const char* other);

}  // namespace korvani
