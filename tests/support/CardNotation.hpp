#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Classes/rules/Group.hpp"

namespace korvani {

/// Cards as the tests write them: "3s Tc Ad 2h".
std::vector<Card> cards(const std::string& text);
Card card(const std::string& text);
Group group(const std::string& text);

/// Groups in that notation, each in id order, with " | " between them.
std::string spell(const std::vector<Group>& groups);

void PrintTo(Card card, std::ostream* out);

}  // namespace korvani
