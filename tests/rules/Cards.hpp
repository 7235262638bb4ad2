#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Classes/rules/Logic.hpp"

namespace korvani {

/// Cards as the tests write them: "3s Tc Ad 2h".
std::vector<Card> cards(const std::string& text);
Card card(const std::string& text);
Group group(const std::string& text);

/// Groups in that notation, each in id order, with " | " between them.
std::string spell(const std::vector<Group>& groups);

void PrintTo(Card card, std::ostream* out);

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
